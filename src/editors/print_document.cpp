/*
 * Turns a configuration into laid-out print pages. LayOutPrint builds two parts: the channel rows
 * with a repeated grid header, and a settings summary made by running each editor form over the
 * records. LayOutParts then paginates each part from a fresh page and afterwards stamps every page
 * with the shared heading and its "n / N" number, which needs the final page count. Summary
 * collects section titles and label/value blocks, and ChannelBlocks draws the whole grid but keeps
 * only the rows of channels in use.
 */
#include "editors/print_document.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "app/channel_grid.h"
#include "editors/alert_form.h"
#include "editors/dtmf_presenter.h"
#include "editors/five_tone_presenter.h"
#include "editors/form.h"
#include "editors/key_form.h"
#include "editors/option_form.h"
#include "editors/scan_form.h"
#include "i18n/caption_title.h"
#include "i18n/text_keys.h"
#include "platform/path_text.h"

namespace hvt {

namespace {

// This is the selected entry's text, or an empty value when nothing is selected.
std::string Shown(const ChoiceList& list) {
  return list.HasSelection() ? list.Entries[static_cast<std::size_t>(list.Selected)].Text : std::string();
}

class Summary {
 public:
  explicit Summary(const LanguageTexts& texts) : texts_(texts) {}

  void Section(std::int32_t key) {
    blocks_.push_back({PrintBlockKind::SectionTitle, {texts_.LanguageText(key)}});
  }
  void Pair(std::string_view label, std::string value) {
    blocks_.push_back({PrintBlockKind::Setting, {CaptionAsLabel(label), std::move(value)}});
  }
  void List(std::string_view label, const ChoiceList& list) {
    // Lists the form hides are left out, so the summary matches what the dialog would show.
    if (list.Visible) Pair(label, Shown(list));
  }
  // Every row of a form, a check box as its list of off and on.
  void Rows(std::int32_t section, const Form& form) {
    Section(section);
    for (const FormRowState& row : form.State().Rows) List(row.Name, row.List);
  }
  std::vector<PrintBlock> Take() { return std::move(blocks_); }

 private:
  const LanguageTexts& texts_;
  std::vector<PrintBlock> blocks_;
};

std::string IsoDate(std::chrono::year_month_day date) {
  std::array<char, 16> text{};
  // Month and day are zero-padded to two digits and the year to four, and the 16-character buffer
  // holds the result.
  std::snprintf(text.data(), text.size(), "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text.data();
}

std::vector<PrintBlock> ChannelBlocks(const ChannelTable& table, const LanguageTexts& texts) {
  ChannelGrid grid;
  grid.DrawAll(table, texts);
  // The array is indexed by channel number with slot 0 unused, hence kChannelCount + 1. A row
  // prints only for a channel row with InUse == 1; duplicate records just set the same flag again.
  std::array<bool, kChannelCount + 1> present{};
  for (const ChannelRecord& channel : table.Channels()) {
    if (ChannelGrid::IsChannelRow(channel.ChannelNumber) && channel.InUse == 1) {
      present[static_cast<std::size_t>(channel.ChannelNumber)] = true;
    }
  }
  std::vector<PrintBlock> rows;
  for (int row = 1; row <= kChannelCount; ++row) {
    if (!present[static_cast<std::size_t>(row)]) continue;
    PrintBlock block{PrintBlockKind::ChannelRow, {GridRowLabel(row)}, GridRowShaded(row)};
    const ChannelCells& cells = grid.Row(row);
    // Column 0 is skipped because the row label stands in for it, and the cells are stored from
    // column 1, at index column - 1.
    for (int column = 1; column < kGridColumnCount; ++column) {
      if (GridColumnShown(static_cast<GridColumn>(column))) {
        block.Texts.push_back(cells[static_cast<std::size_t>(column - 1)]);
      }
    }
    rows.push_back(std::move(block));
  }
  return rows;
}

PrintBlock GridHeader(const LanguageTexts& texts) {
  PrintBlock header{PrintBlockKind::GridHeader, {}};
  for (int column = 0; column < kGridColumnCount; ++column) {
    const auto id = static_cast<GridColumn>(column);
    if (GridColumnShown(id)) header.Texts.push_back(GridHeaderText(id, texts));
  }
  return header;
}

// Fills pages of one part; its repeated blocks open every page of the part (the grid header).
void Paginate(std::vector<PrintPage>& pages, const PrintPart& part, int bodyLines) {
  int repeatLines = 0;
  for (const PrintBlock& block : part.Repeat) repeatLines += LinesOf(block.Kind);
  // Starting full makes the first block open a page, so a part with no blocks adds no page and
  // pages.back() is valid at the push below.
  int used = bodyLines;  // forces a first page
  const std::vector<PrintBlock>& blocks = part.Blocks;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    int need = LinesOf(blocks[i].Kind);
    // A section title never stays alone at the foot of a page.
    if (blocks[i].Kind == PrintBlockKind::SectionTitle && i + 1 < blocks.size())
      need += LinesOf(blocks[i + 1].Kind);
    if (used + need > bodyLines) {
      PrintPage page;
      page.TitleLeft = part.Title;
      page.Blocks = part.Repeat;
      pages.push_back(std::move(page));
      // A new page starts with the repeated blocks already on it, so their lines count as used.
      used = repeatLines;
    }
    pages.back().Blocks.push_back(blocks[i]);
    used += LinesOf(blocks[i].Kind);
  }
}

}  // namespace

std::string PrintDateText(std::chrono::year_month_day date, const LanguageTexts& texts) {
  return texts.LanguageText(text_key::PrintDate) + ": " + IsoDate(date);
}

std::vector<PrintPage> LayOutParts(const std::vector<PrintPart>& parts, const PrintHeading& heading,
                                   int linesPerPage) {
  // With 60 lines, the body is 60 - 3 - 2 = 55, and channel pages hold 53 rows under the two-line
  // grid header. A 4-line page is raised to the minimum of 8, which leaves 3 body lines: the
  // header and one row.
  const int bodyLines = std::max(linesPerPage, kPrintMinimumLines) - kPrintHeaderLines - kPrintFooterLines;
  std::vector<PrintPage> pages;
  for (const PrintPart& part : parts) Paginate(pages, part, bodyLines);
  // The total is taken after every part is laid out, so numbering runs across the whole printout.
  const std::string count = std::to_string(pages.size());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    PrintPage& page = pages[i];
    page.TitleRight = heading.Date;
    page.InfoLeft = heading.InfoLeft;
    page.InfoRight = heading.InfoRight;
    page.Number = std::to_string(i + 1) + " / " + count;
  }
  return pages;
}

int LinesOf(PrintBlockKind kind) { return kind == PrintBlockKind::GridHeader ? 2 : 1; }

PrintContent PrintContentOf(const AppContext& context, const Workspace& workspace,
                            std::chrono::year_month_day date) {
  // An untitled workspace gives an empty file name, which LayOutPrint replaces with the untitled
  // text; only the last path component is printed.
  return {workspace.Current(),
          workspace.Untitled() ? std::string() : PathText(workspace.FileName().filename()),
          context.ModelTitle(), std::string(context.BandText()), date};
}

std::vector<PrintBlock> SettingsSummary(const Configuration& records, const LanguageTexts& texts) {
  // Forms only read their records: what they would correct on OK is shown, not stored.
  Summary summary(texts);
  // OptionForm and KeyForm both read records.Options, each printing its own rows under its own
  // section.
  const FormSources sources{
      .Texts = texts, .Channels = &records.Channels, .Dtmf = &records.Dtmf, .FiveTone = &records.FiveTone};
  summary.Rows(text_key::TreeOptions, Form(OptionForm(), records.Options, sources));
  summary.Rows(text_key::TreeKeys, Form(KeyForm(), records.Options, sources));
  summary.Rows(text_key::TreeScan, Form(ScanForm(), records.Scan, sources));
  summary.Rows(text_key::TreeAlert, Form(AlertForm(), records.Alert, sources));
  // For DTMF and five-tone, only the own ID is printed, as one pair under each section title.
  summary.Section(text_key::TreeDtmf);
  summary.Pair(DtmfOwnIdCaption(texts), DtmfOwnIdShown(records.Dtmf));
  summary.Section(text_key::TreeFiveTone);
  summary.Pair(FiveToneOwnIdCaption(texts), FiveToneOwnIdShown(records.FiveTone));
  return summary.Take();
}

std::vector<PrintPage> LayOutPrint(const PrintContent& content, const LanguageTexts& texts,
                                   int linesPerPage) {
  // Both part titles share this model prefix, and every page of a part repeats its title.
  const std::string model = content.ModelTitle + " - ";
  const std::string file =
      content.FileName.empty() ? texts.LanguageText(text_key::PrintUntitled) : content.FileName;
  return LayOutParts(
      {{model + texts.LanguageText(text_key::ChannelListName),
        {GridHeader(texts)},
        ChannelBlocks(content.Records.Channels, texts)},
       {model + texts.LanguageText(text_key::PrintSettingsSummary),
        {},
        SettingsSummary(content.Records, texts)}},
      {PrintDateText(content.Date, texts), texts.LanguageText(text_key::TitleFileLabel) + ": " + file,
       texts.LanguageText(text_key::BandLabel) + ": " + content.BandText},
      linesPerPage);
}

}  // namespace hvt
