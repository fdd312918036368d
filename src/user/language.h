#pragma once
// Which language the tool speaks: German, its own, for a German desktop and
// for one that names no language (C, POSIX); English for every other.
#include <QStringList>

namespace dw {

enum class Language { German, English };

// From the preferred languages, best first, as QLocale::uiLanguages() gives them.
Language LanguageFor(const QStringList& uiLanguages);

// Chooses from the system's locale and, for English, installs the translation
// compiled into the program. Needs the QCoreApplication; call it once.
Language InstallTranslation();

// Installs Qt's own translation (its standard buttons, the file dialogs) for
// the language, whatever the system's locale says: from Qt's translations
// folder, or from "translations" beside the program, where the Windows
// package puts it. Replaces one installed before; false when German is asked
// for and none is found.
bool InstallQtTranslation(Language language);

// What InstallTranslation chose; German before it ran.
Language ChosenLanguage();

// The translation's resource, for the tests that read it directly.
inline constexpr char kEnglishTranslation[] = ":/i18n/dehnwerk_en.qm";

} // namespace dw
