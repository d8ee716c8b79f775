#pragma once

// Qt's own texts (the standard buttons of message boxes and dialogs, the file, print and print
// preview dialogs) in the program's language, from the translations installed with Qt.

#include <QLocale>
#include <QString>

namespace hvt {

// Replaces the translations installed for the previous language; English needs none. Missing
// translation files leave Qt's English texts. Returns false when a file the language needs is not
// installed.
bool UseQtTranslations(int languageId);
// The same from `folder` rather than Qt's own. Where a module's file is missing (a folder filled
// by windeployqt) the one catalog of all of them, "qt_zh_CN", stands in.
bool UseQtTranslations(int languageId, const QString& folder);

// How dates and times read in the language: Chinese (China), or the system's for English.
QLocale LocaleOf(int languageId);

}  // namespace hvt
