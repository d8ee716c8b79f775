/*
 * Draws laid-out printouts with QPainter onto a paged device: the printer, Qt's print preview or
 * an in-memory A4 PDF. DrawPrintout measures one line of the 9-point print font on the target,
 * asks the PrintLayout for pages of that many lines, and hands each page to a Sheet. The Sheet
 * sizes the table columns over all pages, then paints headers, rows, titles, settings and page
 * numbers. DrawOn opens and closes the painter around this and reports whether it could start; the
 * export, print and preview functions pick the device and show failures through the Prompter.
 */
#include "ui/print_view.h"

#include <QBuffer>
#include <QDate>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "i18n/caption_title.h"
#include "i18n/file_error_text.h"
#include "i18n/text_keys.h"
#include "qt/file_path.h"
#include "ui/view_helpers.h"

namespace hvt {

namespace {

constexpr double kPointSize = 9.0;
constexpr double kLineSpacing = 1.4;  // a line's height in font heights: room for the row shading
constexpr QColor kShade{236, 236, 236};
constexpr QColor kRule{120, 120, 120};

// Column widths, the label column and the table fonts are fixed once, in the constructor, from all
// the pages, so every page of one printout shares one table layout.
class Sheet {
 public:
  Sheet(QPainter& painter, const QRectF& page, const std::vector<PrintPage>& pages, const QFont& font)
      : painter_(painter), page_(page), font_(font), bold_(font) {
    bold_.setBold(true);
    // The same height DrawPrintout uses to count lines per page, so the laid-out lines fit the
    // page as drawn.
    line_ = QFontMetricsF(font_, painter.device()).height() * kLineSpacing;
    pad_ = QFontMetricsF(font_, painter.device()).averageCharWidth();
    MeasureColumns(pages);
  }

  // Paints one page from the top down, moving y by each block's LinesOf height, and returns how
  // many channel rows it drew.
  int Draw(const PrintPage& page) {
    DrawHeader(page);
    double y = page_.top() + kPrintHeaderLines * line_;
    int rows = 0;
    for (const PrintBlock& block : page.Blocks) {
      const double height = LinesOf(block.Kind) * line_;
      switch (block.Kind) {
        case PrintBlockKind::GridHeader:
          DrawCells(block, y, height, tableBold_, Qt::AlignLeft | Qt::AlignBottom);
          painter_.setPen(kRule);
          painter_.drawLine(QPointF(page_.left(), y + height), QPointF(TableRight(), y + height));
          break;
        case PrintBlockKind::ChannelRow:
          if (block.Shaded)
            painter_.fillRect(QRectF(page_.left(), y, TableRight() - page_.left(), height), kShade);
          DrawCells(block, y, height, tableFont_, Qt::AlignLeft | Qt::AlignVCenter);
          ++rows;
          break;
        case PrintBlockKind::SectionTitle:
          Text(QRectF(page_.left(), y, page_.width(), height), bold_, block.Texts.front(), Qt::AlignLeft);
          break;
        case PrintBlockKind::Setting: {
          // The label column is capped at 60% of the page: with a 2000-pixel page and a 1500-pixel
          // longest label it is 1200 wide, and longer labels are elided. Values start one pad
          // after it and run to the right edge.
          const double labelWidth = std::min(labelWidth_, page_.width() * 0.6);
          Text(QRectF(page_.left() + pad_ * 2, y, labelWidth, height), font_, block.Texts[0], Qt::AlignLeft);
          Text(QRectF(page_.left() + pad_ * 3 + labelWidth, y,
                      page_.right() - (page_.left() + pad_ * 3 + labelWidth), height),
               font_, block.Texts[1], Qt::AlignLeft);
          break;
        }
      }
      y += height;
    }
    Text(QRectF(page_.left(), page_.bottom() - line_, page_.width(), line_), font_, page.Number,
         Qt::AlignHCenter);
    return rows;
  }

 private:
  // Each column gets the widest text it holds in any grid header or channel row, plus two pads.
  // Header cells are measured bold and line by line, split at newlines. Setting labels only feed
  // labelWidth_.
  void MeasureColumns(const std::vector<PrintPage>& pages) {
    const QFontMetricsF plain(font_, painter_.device());
    const QFontMetricsF bold(bold_, painter_.device());
    for (const PrintPage& page : pages) {
      for (const PrintBlock& block : page.Blocks) {
        if (block.Kind == PrintBlockKind::Setting) {
          labelWidth_ = std::max(labelWidth_, plain.horizontalAdvance(ToQString(block.Texts[0])));
          continue;
        }
        if (block.Kind != PrintBlockKind::GridHeader && block.Kind != PrintBlockKind::ChannelRow) continue;
        if (columns_.size() < block.Texts.size()) columns_.resize(block.Texts.size(), 0.0);
        for (std::size_t i = 0; i < block.Texts.size(); ++i) {
          const QFontMetricsF& metrics = block.Kind == PrintBlockKind::GridHeader ? bold : plain;
          for (const QString& part : ToQString(block.Texts[i]).split(QLatin1Char('\n'))) {
            columns_[i] = std::max(columns_[i], metrics.horizontalAdvance(part) + pad_ * 2);
          }
        }
      }
    }
    tableFont_ = font_;
    tableBold_ = bold_;
    double total = 0;
    for (const double width : columns_) total += width;
    // With no table blocks the total is zero: the table fonts stay the plain ones and no scaling
    // divides by zero.
    if (total <= 0) return;
    // Too wide: the whole table shrinks; narrower: the spare width spreads over the columns.
    const double scale = page_.width() / total;
    // With a 1000-pixel page and columns of 400 and 800, scale is 0.833: the table font drops from
    // 9 to 7.5 points and the columns to 333 and 667. With columns of 300 and 500 instead, each
    // gains 100.
    if (scale < 1.0) {
      tableFont_.setPointSizeF(font_.pointSizeF() * scale);
      tableBold_.setPointSizeF(bold_.pointSizeF() * scale);
      for (double& width : columns_) width *= scale;
    } else {
      const double spare = (page_.width() - total) / static_cast<double>(columns_.size());
      for (double& width : columns_) width += spare;
    }
  }

  // After MeasureColumns the widths add up to the page width, so this is the page's right edge
  // whenever a table exists, and its left edge otherwise.
  double TableRight() const {
    double right = page_.left();
    for (const double width : columns_) right += width;
    return right;
  }

  void DrawCells(const PrintBlock& block, double y, double height, const QFont& font, Qt::Alignment align) {
    double x = page_.left();
    for (std::size_t i = 0; i < block.Texts.size() && i < columns_.size(); ++i) {
      const QRectF cell(x + pad_ / 2, y, columns_[i] - pad_, height);
      // Header cells go straight to drawText, so their newlines break lines and they sit at the
      // bottom of the row. Row cells go through Text, one line and elided.
      if (block.Kind == PrintBlockKind::GridHeader) {
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        painter_.drawText(cell, static_cast<int>(align), ToQString(block.Texts[i]));
      } else {
        Text(cell, font, block.Texts[i], align);
      }
      x += columns_[i];
    }
  }

  void Text(const QRectF& box, const QFont& font, std::string_view text, Qt::Alignment align) {
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    const QString elided =
        QFontMetricsF(font, painter_.device()).elidedText(ToQString(text), Qt::ElideRight, box.width());
    painter_.drawText(box, static_cast<int>(align | Qt::AlignVCenter | Qt::TextSingleLine), elided);
  }

  // Draws two header lines, title then file information, each split between a left and a right
  // part, with a rule halfway through the third line.
  void DrawHeader(const PrintPage& page) {
    const QFontMetricsF metrics(font_, painter_.device());
    const double titleRight = metrics.horizontalAdvance(ToQString(page.TitleRight)) + pad_;
    // The band takes what the file name leaves, but at least half the line.
    const double fileWidth = metrics.horizontalAdvance(ToQString(page.InfoLeft)) + pad_ * 3;
    // With a 1000-pixel page and a file name taking 700 with its pads, 300 would be left, so the
    // right part gets up to 500. A shorter right text keeps its own width.
    const double infoRight = std::min(metrics.horizontalAdvance(ToQString(page.InfoRight)) + pad_,
                                      std::max(page_.width() - fileWidth, page_.width() / 2));
    Text(QRectF(page_.left(), page_.top(), page_.width() - titleRight, line_), bold_, page.TitleLeft,
         Qt::AlignLeft);
    Text(QRectF(page_.right() - titleRight, page_.top(), titleRight, line_), font_, page.TitleRight,
         Qt::AlignRight);
    Text(QRectF(page_.left(), page_.top() + line_, page_.width() - infoRight, line_), font_, page.InfoLeft,
         Qt::AlignLeft);
    Text(QRectF(page_.right() - infoRight, page_.top() + line_, infoRight, line_), font_, page.InfoRight,
         Qt::AlignRight);
    const double rule = page_.top() + line_ * 2.5;
    painter_.setPen(kRule);
    painter_.drawLine(QPointF(page_.left(), rule), QPointF(page_.right(), rule));
  }

  QPainter& painter_;
  QRectF page_;
  QFont font_;
  QFont bold_;
  QFont tableFont_;
  QFont tableBold_;
  double line_ = 0;
  double pad_ = 0;
  double labelWidth_ = 0;
  std::vector<double> columns_;
};

QRectF PaintRect(const QPagedPaintDevice& device, int resolution) {
  return QRectF(QPointF(0, 0), device.pageLayout().paintRectPixels(resolution).size());
}

// `started` tells whether the painter could open the device; when it could not, nothing is drawn
// and the counts are zero.
PrintDrawn DrawOn(QPagedPaintDevice& device, int resolution, const PrintLayout& layout, bool* started) {
  QPainter painter;
  *started = painter.begin(&device);
  if (!*started) return {};
  const PrintDrawn drawn =
      DrawPrintout(painter, PaintRect(device, resolution), layout, [&device] { return device.newPage(); });
  painter.end();
  return drawn;
}

}  // namespace

PrintLayout LayoutOf(const PrintContent& content, const LanguageTexts& texts) {
  // The content is copied into the layout, but the texts are held by reference and must outlive
  // it.
  return [content, &texts](int lines) { return LayOutPrint(content, texts, lines); };
}

PrintDrawn DrawPrintout(QPainter& painter, const QRectF& page, const PrintContent& content,
                        const LanguageTexts& texts, const std::function<bool()>& newPage) {
  return DrawPrintout(painter, page, LayoutOf(content, texts), newPage);
}

PrintDrawn DrawPrintout(QPainter& painter, const QRectF& page, const PrintLayout& layout,
                        const std::function<bool()>& newPage) {
  QFont font = QGuiApplication::font();
  font.setPointSizeF(kPointSize);
  const double line = QFontMetricsF(font, painter.device()).height() * kLineSpacing;
  // Whole lines only: a 3000-pixel page with 50-pixel lines takes 60, and a zero line height gives
  // 0 lines.
  const int lines = line > 0 ? static_cast<int>(std::floor(page.height() / line)) : 0;
  const std::vector<PrintPage> pages = layout(lines);

  Sheet sheet(painter, page, pages, font);
  PrintDrawn drawn;
  for (const PrintPage& each : pages) {
    // newPage is asked only before the second and later pages; if it fails, the counts cover the
    // pages already drawn.
    if (drawn.Pages > 0 && !newPage()) break;
    drawn.ChannelRows += sheet.Draw(each);
    ++drawn.Pages;
  }
  return drawn;
}

std::optional<QByteArray> PdfOf(const PrintContent& content, const LanguageTexts& texts, PrintDrawn* drawn) {
  return PdfOf(LayoutOf(content, texts), content.ModelTitle + " " + content.FileName, drawn);
}

std::optional<QByteArray> PdfOf(const PrintLayout& layout, const std::string& title, PrintDrawn* drawn) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
  bool started = false;
  PrintDrawn result;
  {
    // The writer has its own scope, so it is destroyed, with the painter already ended, before the
    // buffer is closed and its bytes are checked.
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setCreator(QStringLiteral("hvt7300"));
    writer.setTitle(ToQString(title));
    result = DrawOn(writer, writer.resolution(), layout, &started);
  }
  buffer.close();
  // No value when the painter could not start or nothing reached the buffer; `drawn` is filled
  // only on success.
  if (!started || bytes.isEmpty()) return std::nullopt;
  if (drawn) *drawn = result;
  return bytes;
}

namespace {

FileWriteResult WritePdfBytes(const std::filesystem::path& path, const std::optional<QByteArray>& pdf) {
  if (!pdf) return FileFailure{path, "the PDF could not be drawn"};
  return WriteFileAtomically(path, std::string_view(pdf->constData(), static_cast<std::size_t>(pdf->size())));
}

}  // namespace

FileWriteResult WritePdf(const std::filesystem::path& path, const PrintContent& content,
                         const LanguageTexts& texts, PrintDrawn* drawn) {
  return WritePdfBytes(path, PdfOf(content, texts, drawn));
}

FileWriteResult WritePdf(const std::filesystem::path& path, const PrintLayout& layout, const std::string& title) {
  return WritePdfBytes(path, PdfOf(layout, title));
}

std::chrono::year_month_day Today() {
  const QDate today = QDate::currentDate();
  return {std::chrono::year{today.year()}, std::chrono::month{static_cast<unsigned>(today.month())},
          std::chrono::day{static_cast<unsigned>(today.day())}};
}

bool ExportPdf(const PrintLayout& layout, const std::string& title, const std::filesystem::path& suggested,
               const LanguageTexts& texts, Prompter& prompter) {
  std::filesystem::path offered = suggested;
  // A suggested name such as config.hvt is offered as config.pdf; a name without an extension
  // gains one.
  offered.replace_extension(".pdf");
  const auto path = prompter.ChooseFileToSave("PDF (*.pdf)|*.pdf", offered);
  if (!path) return false;
  const FileWriteResult written = WritePdf(*path, layout, title);
  if (!written) {
    prompter.Tell(FileErrorText(texts, written.Detail()));
    return false;
  }
  return true;
}

bool ExportPdf(const AppContext& context, const Workspace& workspace, Prompter& prompter) {
  const PrintContent content = PrintContentOf(context, workspace, Today());
  return ExportPdf(LayoutOf(content, context.Texts()), content.ModelTitle + " " + content.FileName,
                   workspace.FileName(), context.Texts(), prompter);
}

void Print(QWidget* parent, const PrintLayout& layout, const LanguageTexts& texts, Prompter& prompter) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return;
  bool started = false;
  DrawOn(printer, printer.resolution(), layout, &started);
  // Only a device that cannot be opened is reported; the drawn counts are not looked at.
  if (!started) prompter.Tell(texts.LanguageText(text_key::PrintFailed), PromptIcon::Warning);
}

void PrintConfiguration(QWidget* parent, const AppContext& context, const Workspace& workspace,
                        Prompter& prompter) {
  Print(parent, LayoutOf(PrintContentOf(context, workspace, Today()), context.Texts()), context.Texts(), prompter);
}

void PreviewConfiguration(QWidget* parent, const AppContext& context, const Workspace& workspace) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog dialog(&printer, parent);
  // The file as the main window's title names it.
  dialog.setWindowTitle(
      ToQString(CaptionAsTitle(context.Texts().LanguageText(text_key::MenuPrintPreview)) + " - ") +
      QStringFromPath(workspace.FileName()));
  // Qt opens the preview too small to read a page.
  if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
    const QSize room = screen->availableGeometry().size();
    // Three fifths of the available width and four fifths of the height: 1152 by 864 on an
    // available area of 1920 by 1080.
    dialog.resize(room.width() * 3 / 5, room.height() * 4 / 5);
  }
  // The content is gathered once, and the lambda holds it by reference. This is valid because the
  // preview only asks for pages while exec runs here, and each request lays the content out afresh
  // for the target it is handed.
  const PrintContent content = PrintContentOf(context, workspace, Today());
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&content, &context](QPrinter* target) {
                     bool started = false;
                     DrawOn(*target, target->resolution(), LayoutOf(content, context.Texts()), &started);
                   });
  dialog.exec();
}

}  // namespace hvt
