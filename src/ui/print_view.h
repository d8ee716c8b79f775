#pragma once

// The printout on paper, in a preview and in a PDF file: measures a line in the print font, has
// the pages laid out for that many lines and draws them.

#include <QByteArray>
#include <QPainter>
#include <QRectF>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "editors/print_document.h"
#include "i18n/prompter.h"
#include "platform/file_io.h"

namespace hvt {

struct PrintDrawn {
  int Pages = 0;
  int ChannelRows = 0;
};

// The pages of a printout laid out for pages of so many lines.
using PrintLayout = std::function<std::vector<PrintPage>(int linesPerPage)>;

// A configuration's printout.
PrintLayout LayoutOf(const PrintContent& content, const LanguageTexts& texts);

// Draws every page inside `page` (painter coordinates); `newPage` is called between pages and
// stops the drawing when it answers false.
PrintDrawn DrawPrintout(QPainter& painter, const QRectF& page, const PrintLayout& layout,
                        const std::function<bool()>& newPage);
PrintDrawn DrawPrintout(QPainter& painter, const QRectF& page, const PrintContent& content,
                        const LanguageTexts& texts, const std::function<bool()>& newPage);

// An A4 PDF of the printout; no value when the PDF could not be drawn.
std::optional<QByteArray> PdfOf(const PrintContent& content, const LanguageTexts& texts,
                                PrintDrawn* drawn = nullptr);
std::optional<QByteArray> PdfOf(const PrintLayout& layout, const std::string& title,
                                PrintDrawn* drawn = nullptr);

// The PDF replaces `path` atomically: a failure leaves any file that was there untouched.
FileWriteResult WritePdf(const std::filesystem::path& path, const PrintContent& content,
                         const LanguageTexts& texts, PrintDrawn* drawn = nullptr);
FileWriteResult WritePdf(const std::filesystem::path& path, const PrintLayout& layout,
                         const std::string& title);

std::chrono::year_month_day Today();

// File > Export PDF: asks for the file (the configuration's name with ".pdf" suggested) and
// writes it; a failure is shown. True when a file was written.
bool ExportPdf(const AppContext& context, const Workspace& workspace, Prompter& prompter);
// File > Print and File > Print Preview, with Qt's dialogs.
void PrintConfiguration(QWidget* parent, const AppContext& context, const Workspace& workspace,
                        Prompter& prompter);
void PreviewConfiguration(QWidget* parent, const AppContext& context, const Workspace& workspace);

// Any printout: asks for the file, `suggested` offered, and writes it; a failure is shown.
bool ExportPdf(const PrintLayout& layout, const std::string& title, const std::filesystem::path& suggested,
               const LanguageTexts& texts, Prompter& prompter);
// Any printout through Qt's print dialog.
void Print(QWidget* parent, const PrintLayout& layout, const LanguageTexts& texts, Prompter& prompter);

}  // namespace hvt
