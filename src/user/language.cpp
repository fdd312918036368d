#include "user/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace dw {

namespace {
Language chosen = Language::German;
} // namespace

Language LanguageFor(const QStringList& uiLanguages) {
    if (uiLanguages.isEmpty())
        return Language::German;
    const QString& first = uiLanguages.front();
    // Qt names an unset locale "C"; "de", "de-DE", "de_AT" are German.
    if (first == u"C" || first == u"POSIX" || first == u"de" || first.startsWith(u"de-") || first.startsWith(u"de_"))
        return Language::German;
    return Language::English;
}

Language InstallTranslation() {
    const Language language = LanguageFor(QLocale::system().uiLanguages());
    chosen = language;
    if (language == Language::German)
        return language;
    // Lives as long as the process: texts are translated until the very end.
    static QTranslator english;
    if (english.load(QString::fromLatin1(kEnglishTranslation)))
        QCoreApplication::installTranslator(&english);
    return language;
}

bool InstallQtTranslation(Language language) {
    // Lives as long as the process, as the tool's own translation does.
    static QTranslator qtTexts;
    QCoreApplication::removeTranslator(&qtTexts);
    const QString name = language == Language::German ? QStringLiteral("qtbase_de") : QStringLiteral("qtbase_en");
    const QString folders[] = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                               QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
    for (const QString& folder : folders) {
        // Qt's own texts are English: its English file holds nothing, and installing it does nothing.
        if (qtTexts.load(name, folder)) {
            QCoreApplication::installTranslator(&qtTexts);
            return true;
        }
    }
    return language == Language::English;
}

Language ChosenLanguage() {
    return chosen;
}

} // namespace dw
