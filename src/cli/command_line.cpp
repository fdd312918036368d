/*
 * Turns the argument list, without the program name, into a CommandLine and does not act on it.
 * ParseCommandLine looks only at the first argument. It settles the version and help flags, the
 * list command and a lone path itself. It hands generate, suggest and bounds to ParseCommand along
 * with a CommandWords table that lists the options each of them accepts. Every rejection goes
 * through Wrong, so a caller only has to check for the Usage action, whose error already holds the
 * translated reason. An empty list leaves the default Window action with no path.
 */
#include "cli/command_line.h"

#include "user/texts.h"

#include <QCoreApplication>

namespace dw {

namespace {

// Builds a fresh CommandLine rather than editing the one being parsed, so any file or flags read
// before the mistake are dropped and only the Usage action and the error remain.
CommandLine Wrong(const QString& error) {
    CommandLine line;
    line.action = CommandLine::Action::Usage;
    line.error = error;
    return line;
}

// The words after a command: its one file and the options it takes.
struct CommandWords {
    CommandLine::Action action;
    const char* name;        // generate, suggest, bounds
    const char* fileNeeded;  // the message when the file is missing, a source text of the translation
    // An option that is missing from this list is reported as unknown even when another command
    // takes it, so suggest refuses --strict and bounds refuses -o.
    QStringList options;     // of "-o", "--form", "--strict", "--force", "--handler", "--lines"
};

// Reads from index 1, since args[0] is the command word. Options and the file may come in any
// order, and a repeated -o or --form simply overwrites the earlier value, so the last one wins.
CommandLine ParseCommand(const QStringList& args, const CommandWords& words) {
    CommandLine line;
    line.action = words.action;
    bool haveFile = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Checked before the value tests, so an option that belongs to another command falls
        // through to the unknown-option branch below instead of being acted on.
        const bool known = words.options.contains(arg);
        if (known && (arg == u"-o" || arg == u"--form")) {
            // An empty name too: for -o it would quietly mean standard output.
            if (i + 1 >= args.size() || args[i + 1].isEmpty())
                return Wrong(QCoreApplication::translate("dw", "%1 braucht einen Dateinamen.").arg(arg));
            (arg == u"-o" ? line.outputPath : line.formPath) = args[++i];
        } else if (known && arg == u"--strict") {
            line.strict = true;
        } else if (known && arg == u"--force") {
            line.force = true;
        } else if (known && (arg == u"--handler" || arg == u"--lines")) {
            const CommandsOutput output = arg == u"--handler" ? CommandsOutput::Handler : CommandsOutput::Lines;
            // line.output starts empty, so the first --handler or --lines sets it. Repeating the
            // same one is accepted, and only mixing the two is refused: "--lines --handler" gives
            // Usage.
            if (line.output && *line.output != output)
                return Wrong(QCoreApplication::translate("dw", "--handler und --lines schließen einander aus."));
            line.output = output;
        } else if (arg.startsWith(u'-') && arg != u"-") {
            return Wrong(QCoreApplication::translate("dw", "Unbekannte Option: %1").arg(arg));
        } else if (!haveFile) {
            line.openPath = arg;
            haveFile = true;
        } else {
            // Most often a name with blanks that lost its quotes.
            return Wrong(QCoreApplication::translate(
                             "dw", "Zu viele Dateien für %1: \"%2\". Geben Sie nur eine Datei an; "
                                   "ein Name mit Leerzeichen gehört in Anführungszeichen.")
                             .arg(QString::fromLatin1(words.name), arg));
        }
    }
    // The isEmpty test catches an empty argument taken as the file, which haveFile alone would let
    // through. A file that is missing altogether gets the command's own message from its table.
    if (!haveFile || line.openPath.isEmpty())
        return Wrong(QCoreApplication::translate("dw", words.fileNeeded));
    return line;
}

// Only this table carries --handler and --lines, so the output clash check in ParseCommand can
// only fire for generate.
const CommandWords kGenerate{CommandLine::Action::Generate, "generate",
                             QT_TRANSLATE_NOOP("dw", "generate braucht eine Projektdatei (.dwkp)."),
                             {"-o", "--form", "--strict", "--handler", "--lines"}};
// Only suggest takes --force. Its -o names the project file to write.
const CommandWords kSuggest{CommandLine::Action::Suggest, "suggest",
                            QT_TRANSLATE_NOOP("dw", "suggest braucht eine Form Datei (.pbf)."),
                            {"-o", "--force"}};
const CommandWords kBounds{CommandLine::Action::Bounds, "bounds",
                           QT_TRANSLATE_NOOP("dw", "bounds braucht eine Projektdatei (.dwkp)."),
                           {"--form"}};

} // namespace

// Only the first argument picks the action. The four commands return early with their own checks,
// and the version, help and path cases fall through to the argument count check at the end.
CommandLine ParseCommandLine(const QStringList& args) {
    CommandLine line;
    // With no arguments the result keeps the default Window action and an empty openPath.
    if (args.isEmpty())
        return line;
    const QString& first = args[0];
    if (first == u"--version" || first == u"-v") {
        line.action = CommandLine::Action::Version;
    } else if (first == u"--help" || first == u"-h") {
        line.action = CommandLine::Action::Help;
    } else if (first == u"generate") {
        return ParseCommand(args, kGenerate);
    } else if (first == u"suggest") {
        return ParseCommand(args, kSuggest);
    } else if (first == u"bounds") {
        return ParseCommand(args, kBounds);
    } else if (first == u"list") {
        // list takes no options at all: exactly the command and one non-empty path. "list a.pbf -o
        // x" has three arguments and is refused with this message.
        if (args.size() != 2 || args[1].isEmpty())
            return Wrong(QCoreApplication::translate("dw", "list braucht genau eine Form Datei (.pbf)."));
        line.action = CommandLine::Action::List;
        line.openPath = args[1];
        return line;
    } else if (first.startsWith(u'-')) {
        return Wrong(QCoreApplication::translate("dw", "Unbekannte Option: %1").arg(first));
    } else {
        // Any other first argument is a form or project to open in the window. It has to stand
        // alone, which is checked below.
        line.openPath = first;
    }
    // Reached only by the version, help and path cases, so "-h extra" becomes Usage, not Help.
    if (args.size() > 1)
        return Wrong(QCoreApplication::translate("dw", "Zu viele Argumente: %1").arg(args[1]));
    return line;
}

QString VersionText() {
    return texts::NameAndVersion();
}

QString UsageText() {
    return QCoreApplication::translate("dw",
        "Aufruf: dehnwerk [DATEI.pbf | DATEI.dwkp]\n"
        "        dehnwerk generate PROJEKT.dwkp|FORM.pbf [-o DATEI] [--form FORM.pbf] [--strict] [--handler | --lines]\n"
        "        dehnwerk list FORM.pbf\n"
        "        dehnwerk suggest FORM.pbf [-o PROJEKT.dwkp] [--force]\n"
        "        dehnwerk bounds PROJEKT.dwkp|FORM.pbf [--form FORM.pbf]\n"
        "        dehnwerk -v | --version\n"
        "        dehnwerk -h | --help\n");
}

QString HelpText() {
    // Help repeats the usage lines and then adds the explanation, so both texts give the same
    // syntax.
    return UsageText() + QCoreApplication::translate("dw",
        "\n"
        "Ohne Argument startet das Fenster. Eine Form Datei (.pbf) wird importiert wie mit\n"
        "\"Import Form\", eine Projektdatei (.dwkp) geladen wie mit \"Projekt laden\".\n"
        "Gelesen werden die Form Dateien jeder Version des Form Designers ab 5.0.\n"
        "\n"
        "generate  liest das Projekt, importiert die Form Datei, die es nennt (oder die\n"
        "          mit --form angegebene), setzt die Markierungen wie \"Projekt laden\" und\n"
        "          schreibt die ResizeGadget Befehle wie \"Speichern\" mit \"Resize Befehle\n"
        "          speichern\": nach DATEI (-o, ersetzt die Datei erst, wenn alles\n"
        "          geschrieben ist) oder auf die Standardausgabe (ohne -o oder mit -o -).\n"
        "          Markierungen für Gadgets, die nicht mehr in der Form Datei stehen,\n"
        "          werden als Warnung gemeldet; mit --strict ist das ein Fehler und\n"
        "          nichts wird geschrieben. Mit --handler wird statt der Zeilen die\n"
        "          Include-Datei mit der Prozedur für das Größenereignis geschrieben\n"
        "          (WindowBounds und BindEvent inbegriffen), mit --lines die Zeilen; ohne\n"
        "          beides entscheidet das Projekt (\"Ausgabe = Prozedur\" unter [Pfad]).\n"
        "list      gibt die Gadgets einer Form Datei aus, eines je Zeile, durch Tabulatoren\n"
        "          getrennt: Name, Typ, x, y, Breite, Höhe und der Container, in dem es\n"
        "          steht (leer für das Fenster). Ein Gadget, das in keiner Variablen\n"
        "          steht, hat einen leeren Namen.\n"
        "suggest   schlägt für jedes Gadget der Form Datei Markierungen vor, wie\n"
        "          \"Markierungen vorschlagen\", und schreibt das Projekt wie \"Projekt\n"
        "          speichern\" nach PROJEKT (-o) oder auf die Standardausgabe. Ein vorhandenes\n"
        "          Projekt wird nur mit --force ersetzt. Trägt die Form die Sperren des\n"
        "          Form Designers (Procedure ResizeGadgets...), sind genau diese der Vorschlag.\n"
        "bounds    gibt für das Projekt die Zeile WindowBounds(Fenster, B, H, #PB_Ignore,\n"
        "          #PB_Ignore) aus: die kleinste Fenstergröße, von der an bis zur geplanten\n"
        "          Größe die Markierungen kein Gadget verschwinden, herausragen oder\n"
        "          überlappen lassen, in der Breite und der Höhe zugleich.\n"
        "generate und bounds nehmen statt des Projekts auch eine Form Datei: dann gilt\n"
        "          das Projekt gleichen Namens daneben (fenster.pbf: fenster.dwkp) mit\n"
        "          dieser Form Datei. Fehlt es, sagt die Meldung, wie es entsteht (Rückgabe 2).\n"
        "\n"
        "Meldungen stehen auf der Standardfehlerausgabe, eine Zeile je Meldung, mit\n"
        "\"dehnwerk: \" davor; Steuerzeichen in Namen und Pfaden stehen dort als \\n, \\t, \\xHH.\n"
        "Rückgabewerte:\n"
        "  0  erledigt\n"
        "  1  falscher Aufruf, oder -o nennt das Projekt oder die Form Datei selbst\n"
        "  2  Projekt oder Form Datei fehlt, ist nicht lesbar oder wird abgelehnt,\n"
        "     oder generate, suggest oder bounds finden in der Form Datei keine Gadgets\n"
        "  3  die Ausgabe kann nicht geschrieben werden (eine vorhandene Datei bleibt, wie sie war),\n"
        "     oder suggest ohne --force auf ein vorhandenes Projekt\n"
        "  4  mit --strict: Markierungen ohne Gadget, nichts geschrieben\n");
}

} // namespace dw
