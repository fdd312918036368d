// The English face: which language a desktop gets, that every German text has
// its English translation, and that the build's compiled translation is the
// one in the repository.
#include "user/language.h"
#include "user/texts.h"

#include "support/files.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace dw;

namespace {

// This is the translation source in the repository, found through DW_SOURCE_DIR. Tests read it
// directly, not from the program's resources.
const QString kTranslationFile = QStringLiteral(DW_SOURCE_DIR "/src/user/dehnwerk_en.ts");

// This holds one message of a Qt .ts file, as far as these tests need it.
struct Message {
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete" or empty when done
};

// ReadMessages walks the XML stream and collects each message with its source, translation and
// translation type. A source or translation found before the first message is ignored. An
// unopenable file or broken XML fails the calling test through EXPECT, but whatever was read so
// far is still returned.
QList<Message> ReadMessages(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        // Each message element starts an entry that the following source and translation elements
        // fill in.
        if (xml.isStartElement() && xml.name() == u"message") {
            messages.append(Message{});
        } else if (xml.isStartElement() && xml.name() == u"source" && !messages.isEmpty()) {
            messages.back().source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"translation" && !messages.isEmpty()) {
            // The type attribute must be read before readElementText, because that call moves the
            // reader to the end of the element.
            messages.back().type = xml.attributes().value(QStringLiteral("type")).toString();
            messages.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// App builds one QCoreApplication on its first call and shares it with every test. argc and argv
// are static because Qt requires them to stay valid for as long as the application lives.
QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "translation_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Installs the compiled translation for the lifetime of one test.
class English {
public:
    // App() runs first so that an application exists to install the translator into. If
    // kEnglishTranslation fails to load, nothing is installed and loaded() reports false.
    English() {
        App();
        loaded_ = translator_.load(QString::fromLatin1(kEnglishTranslation));
        if (loaded_)
            QCoreApplication::installTranslator(&translator_);
    }
    // Removing the translator here keeps later tests, such as the one expecting German source
    // texts, free of English.
    ~English() { QCoreApplication::removeTranslator(&translator_); }
    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

// An empty list and the C and POSIX locales give German, and so does a list whose first entry is
// German. As these cases show, only the first entry counts: de-CH before en-US gives German, and
// en-GB before de-DE gives English. Only the code "de" counts as German, so da and dsb give
// English.
TEST(Language, GermanForGermanAndForNoLanguageEnglishForEveryOther) {
    const struct {
        QStringList uiLanguages;
        Language expected;
    } cases[] = {
        {{}, Language::German},
        {{"C"}, Language::German},
        {{"POSIX"}, Language::German},
        {{"de-DE", "de-Latn-DE", "de"}, Language::German},
        {{"de-AT"}, Language::German},
        {{"de-CH", "en-US"}, Language::German},
        {{"de"}, Language::German},
        {{"en", "en-Latn-US", "en-US"}, Language::English},
        {{"en-GB", "de-DE"}, Language::English},
        {{"fr-FR", "fr"}, Language::English},
        {{"da-DK"}, Language::English},  // starts with d, is no German
        {{"dsb-DE"}, Language::English},  // Lower Sorbian, spoken in Germany
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageFor(c.uiLanguages), c.expected) << c.uiLanguages.join(u',').toStdString();
}

// Every text marked in the sources is in the file (lupdate finds nothing new
// and nothing gone) and has its English translation.
TEST(Translation, EveryGermanTextHasItsEnglishTranslation) {
#ifdef _WIN32
    GTEST_SKIP() << "runs scripts/translations (bash and lupdate on the building machine), which a Windows "
                    "program cannot start; the Linux build checks the same translation file";
#endif
    // The script updates a scratch copy, so the repository file stays as it is for the comparison
    // at the end.
    test::Scratch scratch;
    const QString copy = scratch.path("copy.ts");
    ASSERT_TRUE(QFile::copy(kTranslationFile, copy));
    QProcess update;
    update.start(QStringLiteral(DW_SOURCE_DIR "/scripts/translations"), {copy});
    // The script gets two minutes. A timeout or a nonzero exit stops the test and shows the
    // script's error output.
    ASSERT_TRUE(update.waitForFinished(120000));
    ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();

    const QList<Message> messages = ReadMessages(copy);
    // Requiring more than 100 messages guards against a file that parsed to almost nothing.
    EXPECT_GT(messages.size(), 100);
    for (const Message& m : messages) {
        // Any type on a translation, such as unfinished or vanished, marks a text that still needs
        // work.
        EXPECT_TRUE(m.type.isEmpty()) << m.type.toStdString() << ": " << m.source.toStdString()
                                      << " (scripts/translations, then translate it)";
        EXPECT_FALSE(m.translation.isEmpty()) << m.source.toStdString();
    }
    // Byte equality with the kept file shows that the script had nothing to change.
    QFile updated(copy), kept(kTranslationFile);
    ASSERT_TRUE(updated.open(QIODevice::ReadOnly) && kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(updated.readAll(), kept.readAll()) << "run scripts/translations";
}

// The program's resources hold the file as it is in the repository, and every
// text comes out English: only names and marks that read the same stay.
TEST(Translation, CompiledIntoTheProgramAndUsedForEveryText) {
    // The translator holds the compiled translation, while the messages come from the source file,
    // so matching every message ties the two together.
    English english;
    ASSERT_TRUE(english.loaded());
    // These texts read the same in both languages and would otherwise fail the left-German check.
    const QStringList alike = {"Dehnwerk Info", "XY ", "Size", "xPos", "yPos", "Import Form"};
    for (const Message& m : ReadMessages(kTranslationFile)) {
        // translate looks each source text up in texts::kContext and returns the source itself
        // when the loaded translation has no entry for it.
        const QString shown = QCoreApplication::translate(texts::kContext, m.source.toUtf8().constData());
        EXPECT_EQ(shown, m.translation) << m.source.toStdString();
        if (!alike.contains(m.source)) {
            EXPECT_NE(shown, m.source) << "left German: " << m.source.toStdString();
        }
    }
}

TEST(Translation, TextsWithValuesKeepTheValuesAsGiven) {
    English english;
    ASSERT_TRUE(english.loaded());
    // A name holding a placeholder is shown as it is, not filled in again.
    EXPECT_EQ(texts::WriteFailed("/tmp/a%1b.txt", texts::kReadOnlyFile),
              "The file /tmp/a%1b.txt could not be written. It is read-only.");
    // Without a reason, only the first sentence is left.
    EXPECT_EQ(texts::WriteFailed("x.txt"), "The file x.txt could not be written.");
    EXPECT_EQ(texts::LeftOverMark("%2"), "Warning: marks for \"%2\" belong to no gadget of the form file.");
    EXPECT_EQ(texts::SmallestSize(141, 210), QStringLiteral("Smallest size: 141 × 210"));
    EXPECT_EQ(texts::GadgetGeometry(1, 2, 3, 4), "x 1, y 2, width 3, height 4");
    // The count decides between the singular and plural wording.
    EXPECT_EQ(texts::AndMoreGadgets(1), " and 1 more gadget");
    EXPECT_EQ(texts::AndMoreGadgets(3), " and 3 more gadgets");
    // Zero has its own wording instead of a number.
    EXPECT_EQ(texts::ProblemCount(0), "No problems");
    EXPECT_EQ(texts::NotAProject(), "You have not chosen a Dehnwerk 0.6 project.");
    // Pattern lists keep their pipe-separated pairs of labels and patterns.
    EXPECT_EQ(texts::Tr(texts::kSaveCommandsPatterns), "Text (*.txt)|*.txt|All files (*.*)|*.*");
}

TEST(Translation, WithoutItTheGermanTextsAreTheSourceTexts) {
    // Only App() runs here, with no English object, so no translator is installed and each text
    // comes out as its German source.
    App();
    EXPECT_EQ(texts::Tr(texts::kFormRefused), texts::kFormRefused.toString());
    // As in English, the %1 inside the file name stays as given.
    EXPECT_EQ(texts::WriteFailed("/tmp/a%1b.txt", texts::kMissingFolder),
              QStringLiteral("Die Datei /tmp/a%1b.txt konnte nicht geschrieben werden. Ihr Ordner fehlt."));
    EXPECT_EQ(texts::NowOverlaps("B"), QStringLiteral("Überlappt jetzt „B“"));
    EXPECT_EQ(texts::NotAProject(), QStringLiteral("Sie haben kein Dehnwerk 0.6 Projekt ausgewählt."));
}

} // namespace
