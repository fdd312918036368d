/*
 * Tests the manual window by loading every German and English page under qrc:/manual and checking
 * titles, text length, links and anchors, picture sizes, contents order and neighbour links, the
 * statements shown against the test cases' expected output, and the version strings. Other tests
 * show a real window and click in it to check Back and Forward, that external links go to the
 * desktop's URL handler, and that CreateHelpViewer and the application menu bring up the single
 * manual window. initTestCase must run first, because it fills pages_ and contentsOrder_, which
 * the later slots read. The anonymous helpers walk a QTextDocument's fragments to collect what a
 * page links to, the anchors it declares and the images it shows.
 */
#include "project/project_format.h"
#include "ui/application.h"
#include "ui/qt_user_seam.h"
#include "ui/help/help_viewer.h"
#include "ui/help/manual_window.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>

using namespace dw;

namespace {

// The page a manual window shows, as the reader sees it.
QTextBrowser* PageOf(const ManualWindow* window) {
    // The browser is found by its object name, so every test here depends on the window naming its
    // page browser "ManualPage".
    return window->findChild<QTextBrowser*>(QStringLiteral("ManualPage"));
}

QString DataPath(const QString& relative) {
    // DW_TEST_DATA is a string literal macro joined at compile time, so "cases" becomes that data
    // folder followed by "/cases".
    return QStringLiteral(DW_TEST_DATA "/") + relative;
}

QUrl PageUrl(const QString& page) {
    // Pages are named relative to the manual's root, for example "en/index.html" gives
    // qrc:/manual/en/index.html.
    return QUrl(QStringLiteral("qrc:/manual/") + page);
}

// What a page links to and what it offers, as the browser has read it.
struct PageParts {
    // Distinct hrefs in the order they first appear; initTestCase builds the reading order from
    // this order.
    QStringList hrefs;
    // Names that anchors declare, which are the targets a link's fragment must hit.
    QSet<QString> anchorNames;
    // One entry for each image fragment, so repeated pictures are kept.
    QList<QTextImageFormat> images;
};

// Visits every fragment of every block. An image is recorded before the anchor test, so a picture
// inside a link counts both as an image and for its href.
PageParts ReadParts(const QTextDocument& document) {
    PageParts parts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                parts.images << format.toImageFormat();
            if (!format.isAnchor())
                continue;
            // An anchor that only declares a name has an empty href and adds only to anchorNames.
            if (!format.anchorHref().isEmpty() && !parts.hrefs.contains(format.anchorHref()))
                parts.hrefs << format.anchorHref();
            for (const QString& name : format.anchorNames())
                parts.anchorNames.insert(name);
        }
    }
    return parts;
}

// Only these three schemes count as leaving the manual; every other resolved link must be a qrc
// resource.
bool IsExternal(const QUrl& url) {
    return url.scheme() == u"http" || url.scheme() == u"https" || url.scheme() == u"mailto";
}

// A page of the resource as a path QFile and QImage open.
QString ResourcePath(const QUrl& url) {
    // qrc:/manual/a.html has the path /manual/a.html, which becomes :/manual/a.html; any fragment
    // or query is dropped because only the path is used.
    return u':' + url.path();
}

// Clicks the first link to href on the page the browser shows, where it is drawn.
bool ClickLink(QTextBrowser* browser, const QString& href) {
    // The click position is the middle of the fragment, for example position 40 with length 10
    // gives 45, so the click lands inside the link text and not on its edge. ensureCursorVisible
    // scrolls first, because cursorRect is in viewport coordinates and a link below the visible
    // area could not be hit.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(browser->document());
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            browser->setTextCursor(cursor);
            browser->ensureCursorVisible();
            const QPoint at = browser->cursorRect(cursor).center();
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
            return true;
        }
    }
    // The href match is exact, so "import.html" does not match a link to "import.html#x".
    return false;
}

// Searches every QAction in the window, not only the toolbar's; returns the first exact text
// match, or null.
QAction* ActionNamed(const QWidget& window, const QString& text) {
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Clicks the toolbar button drawn for the action rather than triggering the action, so the button
// itself is tested; this needs a toolbar that holds the action.
void Press(const QWidget& window, const QString& text) {
    QAction* action = ActionNamed(window, text);
    QVERIFY2(action, qPrintable(text));
    QWidget* button = window.findChild<QToolBar*>()->widgetForAction(action);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Scans every top-level widget, so a manual window is found whoever created it; hidden windows are
// left out, so a closed manual no longer counts.
QList<ManualWindow*> VisibleManualWindows() {
    QList<ManualWindow*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* manual = dynamic_cast<ManualWindow*>(widget); manual && manual->isVisible())
            found << manual;
    return found;
}

// Lines of every case's expected output: what the writer really writes.
QSet<QString> WrittenStatements() {
    // Every subfolder of cases adds the lines of its expected.txt, and folders without a readable
    // file are skipped. Trimming makes indentation irrelevant, and the set removes repeats.
    QSet<QString> lines;
    const QDir cases(DataPath(QStringLiteral("cases")));
    for (const QString& name : cases.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(cases.filePath(name + QStringLiteral("/expected.txt")));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : file.readAll().split('\n'))
            lines.insert(QString::fromUtf8(line.trimmed()));
    }
    return lines;
}

} // namespace

// Stands in for the desktop's browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every URL handed over, in the order received.
    QList<QUrl> opened;
public slots:
    // setUrlHandler names this slot as "open", so the name must stay in step with that call.
    void open(const QUrl& url) { opened << url; }
};

// QtTest runs the private slots in declaration order after initTestCase, so they can rely on the
// two members it fills.
class ManualWindowTest : public QObject {
    Q_OBJECT

    // Paths below qrc:/manual: the German pages, then the English ones in en/.
    QStringList pages_;
    // Per folder ("" and "en/"), the file names in the order of the contents page.
    QMap<QString, QStringList> contentsOrder_;

    // Loads the page in a throwaway window and returns its plain text; the window is destroyed on
    // return.
    QString pageText(const QString& page) {
        ManualWindow window;
        PageOf(&window)->setSource(PageUrl(page));
        return PageOf(&window)->toPlainText();
    }

    // Checks two things: the contents of the folder list exactly the pages directly inside it, and
    // each page links to index.html and to its predecessor and successor. With the order
    // [index.html, a.html, b.html], a.html must link to index.html and b.html, and b.html must
    // link to index.html and a.html.
    void checkContentsAndNeighbours(const QString& folder, const QStringList& order) {
        QSet<QString> inFolder;
        for (const QString& page : pages_)
            if (page.startsWith(folder) && !page.mid(folder.size()).contains(u'/'))
                inFolder.insert(page.mid(folder.size()));
        QCOMPARE(QSet<QString>(order.begin(), order.end()), inFolder);
        for (qsizetype i = 0; i < order.size(); ++i) {
            const QString& page = order[i];
            ManualWindow window;
            PageOf(&window)->setSource(PageUrl(folder + page));
            QStringList targets;
            for (const QString& href : ReadParts(*PageOf(&window)->document()).hrefs)
                targets << PageUrl(folder + page).resolved(QUrl(href)).fileName();
            QStringList expected{QStringLiteral("index.html")};
            if (i > 0)
                expected << order[i - 1];
            if (i + 1 < order.size())
                expected << order[i + 1];
            for (const QString& neighbour : expected) {
                // A page need not link to itself, which spares index.html its own entry.
                if (neighbour != page)
                    QVERIFY2(targets.contains(neighbour), qPrintable(page + QStringLiteral(" lacks ") + neighbour));
            }
        }
    }

private slots:
    void initTestCase() {
        // Called before ":/manual" is listed, because the listing reads those resources.
        LoadManualResources();
        // Sorted by name and holding German names only at this point.
        pages_ = QDir(QStringLiteral(":/manual")).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
        QVERIFY(pages_.contains(QStringLiteral("index.html")));
        QVERIFY2(pages_.size() > 5, qPrintable(pages_.join(u' ')));
        const QStringList english =
            QDir(QStringLiteral(":/manual/en")).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
        // Every German page has its English counterpart under the same name, and no other.
        QCOMPARE(english, pages_);
        // The English pages are appended only after the name comparison, so pages_ is ordered
        // German first, then "en/" pages.
        for (const QString& page : english)
            pages_ << QStringLiteral("en/") + page;

        // The contents page lists the other pages in reading order.
        for (const Language language : {Language::German, Language::English}) {
            // The order starts with index.html, followed by each linked page's file name in
            // first-link order. Links to anchors on the contents page resolve to index.html and
            // are skipped as duplicates.
            const QUrl start = ManualStartPage(language);
            const QString folder = language == Language::English ? QStringLiteral("en/") : QString();
            QCOMPARE(start, PageUrl(folder + QStringLiteral("index.html")));
            ManualWindow window;
            PageOf(&window)->setSource(start);
            // operator[] creates the folder's entry, so both "" and "en/" exist afterwards.
            QStringList& order = contentsOrder_[folder];
            order << QStringLiteral("index.html");
            for (const QString& href : ReadParts(*PageOf(&window)->document()).hrefs) {
                const QString page = start.resolved(QUrl(href)).fileName();
                if (!order.contains(page))
                    order << page;
            }
        }
        // Without a language chosen (as in the tests) the manual opens in German.
        ManualWindow window;
        // A window with no source set must already show the default start page.
        QCOMPARE(PageOf(&window)->source(), ManualStartPage());
        QCOMPARE(ManualStartPage(), ManualStartPage(Language::German));
    }

    // An English page leads only to English pages, with the same anchors as its German one.
    void theEnglishPagesStayEnglishAndOfferTheSameAnchors() {
        for (const QString& page : pages_) {
            if (!page.startsWith(QStringLiteral("en/")))
                continue;
            ManualWindow english, german;
            PageOf(&english)->setSource(PageUrl(page));
            // mid(3) strips "en/" to find the German counterpart.
            PageOf(&german)->setSource(PageUrl(page.mid(3)));
            const PageParts parts = ReadParts(*PageOf(&english)->document());
            QCOMPARE(parts.anchorNames, ReadParts(*PageOf(&german)->document()).anchorNames);
            // The titles must differ, so an English page left in German is caught.
            QVERIFY2(PageOf(&english)->documentTitle() != PageOf(&german)->documentTitle(), qPrintable(page));
            for (const QString& href : parts.hrefs) {
                const QUrl target = PageUrl(page).resolved(QUrl(href));
                // Only links to .html pages are checked for language; pictures and other files may
                // be shared.
                if (target.path().endsWith(QStringLiteral(".html")))
                    QVERIFY2(target.path().startsWith(QStringLiteral("/manual/en/")), qPrintable(page + u' ' + href));
            }
        }
    }

    // A title must be non-blank after trimming, and the plain text must exceed 200 characters.
    void everyPageHasATitleAndText() {
        for (const QString& page : pages_) {
            ManualWindow window;
            PageOf(&window)->setSource(PageUrl(page));
            QVERIFY2(!PageOf(&window)->documentTitle().trimmed().isEmpty(), qPrintable(page));
            QVERIFY2(PageOf(&window)->toPlainText().size() > 200, qPrintable(page));
        }
    }

    void everyLinkLeadsToAPageAndItsAnchor() {
        for (const QString& page : pages_) {
            ManualWindow window;
            PageOf(&window)->setSource(PageUrl(page));
            for (const QString& href : ReadParts(*PageOf(&window)->document()).hrefs) {
                // Relative hrefs resolve against the page's own URL, so "../index.html" from an
                // English page reaches the German index.
                const QUrl target = PageUrl(page).resolved(QUrl(href));
                if (IsExternal(target))
                    continue;
                const QString where = page + QStringLiteral(" -> ") + href;
                QVERIFY2(target.scheme() == u"qrc", qPrintable(where));
                QVERIFY2(QFile::exists(ResourcePath(target)), qPrintable(where));
                if (!target.hasFragment())
                    continue;
                // A fragment is checked by loading the target page in a second window:
                // "meldungen.html#keine-form" requires meldungen.html to declare an anchor named
                // keine-form.
                ManualWindow other;
                PageOf(&other)->setSource(target.adjusted(QUrl::RemoveFragment));
                QVERIFY2(ReadParts(*PageOf(&other)->document()).anchorNames.contains(target.fragment()),
                         qPrintable(where));
            }
        }
    }

    // Each image name resolves against its page, and its resource must load as a QImage. The
    // page's size attributes read as 0 when absent, so a picture without them is only required to
    // load.
    void everyPictureLoadsAtItsOwnSize() {
        int pictures = 0;
        for (const QString& page : pages_) {
            ManualWindow window;
            PageOf(&window)->setSource(PageUrl(page));
            for (const QTextImageFormat& format : ReadParts(*PageOf(&window)->document()).images) {
                const QString where = page + QStringLiteral(" -> ") + format.name();
                const QImage image(ResourcePath(PageUrl(page).resolved(QUrl(format.name()))));
                QVERIFY2(!image.isNull(), qPrintable(where));
                // A screenshot shown shrunk or stretched cannot be read: a width and height
                // given in the page are the picture's own.
                const QSize shown(qRound(format.width()), qRound(format.height()));
                // If only one dimension is given, the other reads 0 and cannot equal the image's
                // size, so a page must give both or neither.
                if (shown.width() > 0 || shown.height() > 0)
                    QVERIFY2(shown == image.size(), qPrintable(QStringLiteral("%1 shown at %2 x %3, is %4 x %5")
                                                                   .arg(where)
                                                                   .arg(shown.width())
                                                                   .arg(shown.height())
                                                                   .arg(image.width())
                                                                   .arg(image.height())));
                ++pictures;
            }
        }
        // Fails if no page shows any picture, so an empty loop cannot pass.
        QVERIFY(pictures > 0);
    }

    void everyPageIsInTheContentsAndLinksBackAndToItsNeighbours() {
        for (auto folder = contentsOrder_.cbegin(); folder != contentsOrder_.cend(); ++folder) {
            checkContentsAndNeighbours(folder.key(), folder.value());
            // A failed check inside the helper returns only from the helper, so this stops after
            // the first failing folder.
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The statements the manual shows must be what the writer writes for its example.
    void theStatementsShownAreTheWrittenOnes() {
        const QSet<QString> written = WrittenStatements();
        // An empty set would turn every statement into a failure, so the test data is required to
        // yield lines at all.
        QVERIFY(!written.isEmpty());
        int shown = 0;
        for (const QString& page : pages_) {
            for (const QString& line : pageText(page).split(u'\n')) {
                const QString statement = line.trimmed();
                // The pattern "ResizeGadget(Name,x,y,Breite,Höhe)" is no statement of a form.
                const bool concrete = statement.contains(QStringLiteral("#PB_Ignore")) ||
                                      statement.contains(QStringLiteral("WindowWidth(")) ||
                                      statement.contains(QStringLiteral("WindowHeight("));
                if (!statement.startsWith(QStringLiteral("ResizeGadget(")) || !concrete)
                    continue;
                QVERIFY2(written.contains(statement), qPrintable(page + QStringLiteral(": ") + statement));
                ++shown;
            }
        }
        // Requires at least one concrete statement, so a manual with none cannot pass silently.
        QVERIFY(shown > 0);
    }

    // The pages that name the program's version name the one the build was configured with.
    void thePagesNameTheVersionOfTheBuild() {
        // The two build macros are string literals joined at compile time behind the program's
        // name.
        const QString version = QStringLiteral("Dehnwerk ") + QStringLiteral(DW_BUILD_VERSION DW_BUILD_VERSION_STAGE);
        // Only these four pages must name the version.
        for (const char* page : {"index.html", "en/index.html", "kommandozeile.html", "en/kommandozeile.html"})
            QVERIFY2(pageText(QString::fromLatin1(page)).contains(version), page);
    }

    // Wherever a page names the project format's version (a project file shown
    // whole, the message that refuses another one), it names the one the tool
    // writes and requires.
    void thePagesNameTheProjectFormatTheToolWrites() {
        // Each alternative captures in its own group, and only the group that matched is
        // non-empty, so joining all three yields the version. For example, "Version = 2.1" gives
        // captured(1) "2.1" and two empty strings.
        const QRegularExpression mentions(QStringLiteral(
            "Version = (\\S+)"
            "|Dehnwerk\\s+(\\d+(?:\\.\\d+)*)\\s+(?:Projekt|project|gespeichert|saved)"
            "|(?:Version als|version than)\\s+(\\d+(?:\\.\\d+)*)"));
        QMap<QString, int> found;  // per folder, "" and "en/"
        for (const QString& page : pages_) {
            const QString folder = page.startsWith(QStringLiteral("en/")) ? QStringLiteral("en/") : QString();
            for (const QRegularExpressionMatch& match : mentions.globalMatch(pageText(page))) {
                const QString named = match.captured(1) + match.captured(2) + match.captured(3);
                QVERIFY2(named == kProjectFormatVersion, qPrintable(page + QStringLiteral(": ") + match.captured()));
                // Counted per language folder, which the threshold below checks.
                ++found[folder];
            }
        }
        // Both languages show a project file and the message, so neither can go unchecked.
        QVERIFY2(found.value(QString()) >= 3 && found.value(QStringLiteral("en/")) >= 3,
                 qPrintable(QString::number(found.value(QString())) + u' ' + QString::number(found.value("en/"))));
    }

    void backAndForwardRetraceFollowedLinks() {
        ManualWindow window;
        // The window is shown and exposed, because the clicks need drawn links.
        window.present();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTextBrowser* browser = PageOf(&window);
        QVERIFY(!ActionNamed(window, QStringLiteral("Zurück"))->isEnabled());

        // This needs the start page to link import.html directly and import.html to link
        // meldungen.html#keine-form.
        QVERIFY(ClickLink(browser, QStringLiteral("import.html")));
        QCOMPARE(browser->source(), PageUrl(QStringLiteral("import.html")));
        QVERIFY(ClickLink(browser, QStringLiteral("meldungen.html#keine-form")));
        QCOMPARE(browser->source(), PageUrl(QStringLiteral("meldungen.html#keine-form")));
        QVERIFY(!ActionNamed(window, QStringLiteral("Vor"))->isEnabled());

        // History is start page, import.html, meldungen.html#keine-form; two Back steps return to
        // the start, where Back is disabled again.
        Press(window, QStringLiteral("Zurück"));
        QCOMPARE(browser->source(), PageUrl(QStringLiteral("import.html")));
        Press(window, QStringLiteral("Zurück"));
        QCOMPARE(browser->source(), ManualStartPage());
        QVERIFY(!ActionNamed(window, QStringLiteral("Zurück"))->isEnabled());
        Press(window, QStringLiteral("Vor"));
        QCOMPARE(browser->source(), PageUrl(QStringLiteral("import.html")));
        QVERIFY(ActionNamed(window, QStringLiteral("Vor"))->isEnabled());
        // Forward must be disabled after Inhalt, so going to the contents counts as a new step
        // that drops the pages ahead.
        Press(window, QStringLiteral("Inhalt"));
        QCOMPARE(browser->source(), ManualStartPage());
        QVERIFY(!ActionNamed(window, QStringLiteral("Vor"))->isEnabled());
    }

    void anExternalLinkGoesToTheDesktopAndTheManualStays() {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        ManualWindow window;
        window.present();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTextBrowser* browser = PageOf(&window);
        browser->setSource(PageUrl(QStringLiteral("zweck.html")));
        // After loading the page, the content is replaced with one known external link, so the
        // click target and the text to compare are fixed.
        browser->setHtml(QStringLiteral("<p>Siehe <a href=\"https://example.invalid/seite\">dort</a>.</p>"));
        const QString before = browser->toPlainText();
        QVERIFY(ClickLink(browser, QStringLiteral("https://example.invalid/seite")));
        // Removed before the comparisons, because a failing QCOMPARE returns at once and the
        // catcher is destroyed while the handler would still name it.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.invalid/seite"))});
        // Unchanged text shows the browser did not follow the link itself.
        QCOMPARE(browser->toPlainText(), before);
    }

    // The manual is the tool's own window wherever a compiled help file or an
    // outside viewer for one happens to be found.
    void theHelpIsTheManualWindowWhateverElseIsAround_data() {
        // The four rows cover every combination of a help file in the current folder and a viewer
        // on PATH.
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<bool>("viewerThere");
        QTest::newRow("neither") << false << false;
        QTest::newRow("viewer but no file") << false << true;
        QTest::newRow("file but no viewer") << true << false;
        QTest::newRow("file and viewer") << true << true;
    }

    void theHelpIsTheManualWindowWhateverElseIsAround() {
        QFETCH(bool, fileThere);
        QFETCH(bool, viewerThere);
        // work becomes the current folder that may hold the help file; bin becomes the only PATH
        // entry that may hold the viewer.
        QTemporaryDir work, bin;
        QVERIFY(work.isValid() && bin.isValid());
        if (fileThere) {
            QFile file(work.filePath(QStringLiteral("Dehnwerk.chm")));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString handedOver = bin.filePath(QStringLiteral("handed-over"));
        if (viewerThere) {
            QFile viewer(bin.filePath(QStringLiteral("xchm")));
            QVERIFY(viewer.open(QIODevice::WriteOnly));
            viewer.write("#!/bin/sh\nprintf '%s' \"$1\" > \"${0%/*}/handed-over\"\n");
            viewer.close();
            // The owner execute bit is needed for the script to be found and run through PATH.
            viewer.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        const QByteArray path = qgetenv("PATH");
        const QString folder = QDir::currentPath();
        qputenv("PATH", QFile::encodeName(bin.path()));
        QDir::setCurrent(work.path());

        std::unique_ptr<HelpViewer> help = CreateHelpViewer();
        help->show();

        // PATH and the current folder are restored before any check, so a failing check does not
        // leave them changed.
        qputenv("PATH", path);
        QDir::setCurrent(folder);
        QCOMPARE(VisibleManualWindows().size(), 1);
        QCOMPARE(PageOf(VisibleManualWindows().first())->source(), ManualStartPage());
        QCOMPARE(VisibleManualWindows().first()->windowTitle(), QStringLiteral("Dehnwerk - Anleitung"));
        QVERIFY(!QFile::exists(handedOver));
        // closeAll must hide the window, which the empty list then shows.
        help->closeAll();
        QVERIFY(VisibleManualWindows().isEmpty());
    }

    void theManualIsOneWindowThatComesBackWhereTheUserLeftIt() {
        QTemporaryDir empty;
        const QString folder = QDir::currentPath();
        // An empty current folder holds no help file while the viewer is created and shown.
        QDir::setCurrent(empty.path());
        std::unique_ptr<HelpViewer> help = CreateHelpViewer();
        help->show();
        QDir::setCurrent(folder);
        QCOMPARE(VisibleManualWindows().size(), 1);
        // QPointer turns null if the window is deleted, so the later check can tell reuse from a
        // new window.
        const QPointer<ManualWindow> window = VisibleManualWindows().first();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(ClickLink(PageOf(window), QStringLiteral("speichern.html")));

        window->close();
        QVERIFY(VisibleManualWindows().isEmpty());
        QDir::setCurrent(empty.path());
        // Showing twice must still give one visible window, namely the first one, on the page the
        // user left.
        help->show();
        help->show();
        QDir::setCurrent(folder);
        QVERIFY2(window, "the first window was thrown away");
        QCOMPARE(VisibleManualWindows(), QList<ManualWindow*>{window.data()});
        QCOMPARE(PageOf(window)->source(), PageUrl(QStringLiteral("speichern.html")));
        help->closeAll();
        QVERIFY(VisibleManualWindows().isEmpty());
    }

    void anleitungInTheMenuOpensTheManualAndTheEndOfTheToolClosesIt() {
        QTemporaryDir empty;
        const QString folder = QDir::currentPath();
        QDir::setCurrent(empty.path());
        // The dialogs get the main window as their owner before the application starts.
        QtUserSeam dialogs;
        Document document;
        Application app(document, dialogs);
        dialogs.setOwner(&app.window());
        app.start();
        // Triggering this menu item must leave exactly one visible manual window, and release must
        // close it.
        app.window().menuItem(5)->trigger();
        QDir::setCurrent(folder);
        QCOMPARE(VisibleManualWindows().size(), 1);
        app.release();
        QVERIFY(VisibleManualWindows().isEmpty());
    }
};

// QTEST_MAIN creates the QApplication and runs the slots. The moc include is needed because both
// Q_OBJECT classes are defined in this file.
QTEST_MAIN(ManualWindowTest)
#include "manual_window_test.moc"
