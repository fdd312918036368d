/*
 * Turns the argument list, whose first entry is already the command word and not the program name,
 * into one CommandLine. The first argument picks the action. generate, suggest and bounds each
 * read the rest with their own options. Parsing stops at the first refusal, which comes back from
 * Wrong as a Usage line with a German message. The help and usage texts are fixed strings.
 */
#include "core/command_line.h"

namespace dw {

namespace {

// Every parse error becomes a Usage line with its message; the other fields stay at their
// defaults, so nothing parsed before the error is carried along.
CommandLine Wrong(const QString& error) {
    CommandLine line;
    line.action = CommandLine::Action::Usage;
    line.error = error;
    return line;
}

// The loop starts at 1 because args[0] is the word generate itself. Options and the project path
// may come in any order, and a repeated option keeps its last value. -o and --form take the next
// argument verbatim, so -o --strict names a file called --strict.
CommandLine ParseGenerate(const QStringList& args) {
    CommandLine line;
    line.action = CommandLine::Action::Generate;
    // Counts a positional even when it is empty: generate "" p.dwkp is refused at p.dwkp as a
    // second project, where suggest and bounds would take p.dwkp.
    bool haveProject = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == u"-o" || arg == u"--form") {
            if (i + 1 >= args.size())
                return Wrong(arg + QStringLiteral(" braucht einen Dateinamen."));
            (arg == u"-o" ? line.outputPath : line.formPath) = args[++i];
            // Only --form refuses an empty value here; an empty -o value is stored as given.
            if (arg == u"--form" && line.formPath.isEmpty())
                return Wrong(QStringLiteral("--form braucht einen Dateinamen."));
        } else if (arg == u"--strict") {
            line.strict = true;
        } else if (arg.startsWith(u'-') && arg != u"-") {
            return Wrong(QStringLiteral("Unbekannte Option: ") + arg);
        } else if (!haveProject) {
            line.openPath = arg;
            haveProject = true;
        } else {
            return Wrong(QStringLiteral("Nur eine Projektdatei: ") + arg);
        }
    }
    // Catches both a missing project argument and an empty one.
    if (!haveProject || line.openPath.isEmpty())
        return Wrong(QStringLiteral("generate braucht eine Projektdatei (.dwkp)."));
    return line;
}

// suggest FORM.pbf [-o PROJECT.dwkp] [--force]
CommandLine ParseSuggest(const QStringList& args) {
    CommandLine line;
    line.action = CommandLine::Action::Suggest;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == u"-o") {
            // Unlike generate, suggest refuses an empty -o value.
            if (i + 1 >= args.size() || args[i + 1].isEmpty())
                return Wrong(arg + QStringLiteral(" braucht einen Dateinamen."));
            line.outputPath = args[++i];
        } else if (arg == u"--force") {
            line.force = true;
        } else if (arg.startsWith(u'-') && arg != u"-") {
            return Wrong(QStringLiteral("Unbekannte Option: ") + arg);
        } else if (line.openPath.isEmpty()) {
            line.openPath = arg;
        } else {
            return Wrong(QStringLiteral("suggest liest genau eine Form Datei, nicht auch ") + arg);
        }
    }
    if (line.openPath.isEmpty())
        return Wrong(QStringLiteral("suggest braucht eine Form Datei (.pbf)."));
    return line;
}

// bounds PROJECT.dwkp [--form FORM.pbf]
CommandLine ParseBounds(const QStringList& args) {
    CommandLine line;
    line.action = CommandLine::Action::Bounds;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == u"--form") {
            if (i + 1 >= args.size() || args[i + 1].isEmpty())
                return Wrong(arg + QStringLiteral(" braucht einen Dateinamen."));
            line.formPath = args[++i];
        } else if (arg.startsWith(u'-') && arg != u"-") {
            return Wrong(QStringLiteral("Unbekannte Option: ") + arg);
        } else if (line.openPath.isEmpty()) {
            line.openPath = arg;
        } else {
            return Wrong(QStringLiteral("bounds liest genau eine Projektdatei, nicht auch ") + arg);
        }
    }
    if (line.openPath.isEmpty())
        return Wrong(QStringLiteral("bounds braucht eine Projektdatei (.dwkp)."));
    return line;
}

} // namespace

// An empty list returns a default CommandLine with no error. Version, help and a bare path fall
// through to the check below, so --help extra is refused with "Zu viele Argumente: extra". The
// subcommands return from their own parsers and never reach that check.
CommandLine ParseCommandLine(const QStringList& args) {
    CommandLine line;
    if (args.isEmpty())
        return line;
    const QString& first = args[0];
    if (first == u"--version" || first == u"-v") {
        line.action = CommandLine::Action::Version;
    } else if (first == u"--help" || first == u"-h") {
        line.action = CommandLine::Action::Help;
    } else if (first == u"generate") {
        return ParseGenerate(args);
    } else if (first == u"suggest") {
        return ParseSuggest(args);
    } else if (first == u"bounds") {
        return ParseBounds(args);
    } else if (first == u"list") {
        // list takes no options: it needs exactly one non-empty form path, so list a.pbf -x is
        // refused as a whole.
        if (args.size() != 2 || args[1].isEmpty())
            return Wrong(QStringLiteral("list braucht genau eine Form Datei (.pbf)."));
        line.action = CommandLine::Action::List;
        line.openPath = args[1];
        return line;
    } else if (first.startsWith(u'-')) {
        return Wrong(QStringLiteral("Unbekannte Option: ") + first);
    } else {
        // Any other first word is a file to import or load, as HelpText describes.
        line.openPath = first;
    }
    if (args.size() > 1)
        return Wrong(QStringLiteral("Zu viele Argumente: ") + args[1]);
    return line;
}

QString VersionText() {
    return QStringLiteral("Dehnwerk 0.6beta");
}

QString UsageText() {
    return QStringLiteral(
        "Aufruf: dehnwerk [DATEI.pbf | DATEI.dwkp]\n"
        "        dehnwerk generate PROJEKT.dwkp [-o DATEI] [--form FORM.pbf] [--strict]\n"
        "        dehnwerk list FORM.pbf\n"
        "        dehnwerk suggest FORM.pbf [-o PROJEKT.dwkp] [--force]\n"
        "        dehnwerk bounds PROJEKT.dwkp [--form FORM.pbf]\n"
        "        dehnwerk --version | --help\n");
}

// Appends the detail to UsageText so the synopsis appears once. The return codes listed here must
// stay in step with ExitCode in run_headless.h.
QString HelpText() {
    return UsageText() + QStringLiteral(
        "\n"
        "Ohne Argument startet das Fenster. Eine Form Datei (.pbf) wird importiert wie mit\n"
        "\"Import Form\", eine Projektdatei (.dwkp) geladen wie mit \"Projekt laden\".\n"
        "\n"
        "generate  liest das Projekt, importiert die Form Datei, die es nennt (oder die\n"
        "          mit --form angegebene), setzt die Markierungen wie \"Projekt laden\" und\n"
        "          schreibt die ResizeGadget Befehle wie \"Speichern\" mit \"Resize Befehle\n"
        "          speichern\": nach DATEI (-o, ersetzt die Datei erst, wenn alles\n"
        "          geschrieben ist) oder auf die Standardausgabe (ohne -o oder mit -o -).\n"
        "          Gruppen des Projekts ohne passendes Gadget werden als Warnung gemeldet;\n"
        "          mit --strict ist das ein Fehler und nichts wird geschrieben.\n"
        "list      gibt die Gadgets einer Form Datei aus, eines je Zeile, durch Tabulatoren\n"
        "          getrennt: Name, Typ, x, y, Breite, Hoehe und der Container, in dem es\n"
        "          steht (leer für das Fenster).\n"
        "suggest   schlägt für jedes Gadget der Form Datei Markierungen vor, wie\n"
        "          \"Markierungen vorschlagen\", und schreibt das Projekt wie \"Projekt\n"
        "          speichern\" nach PROJEKT (-o) oder auf die Standardausgabe. Ein vorhandenes\n"
        "          Projekt wird nur mit --force ersetzt.\n"
        "bounds    gibt für das Projekt die Zeile WindowBounds(Fenster, B, H, #PB_Ignore,\n"
        "          #PB_Ignore) aus: die kleinste Fenstergröße, bei der die Markierungen noch\n"
        "          kein Gadget verschwinden, herausragen oder überlappen lassen.\n"
        "\n"
        "Meldungen stehen auf der Standardfehlerausgabe, mit \"dehnwerk: \" davor.\n"
        "Rueckgabewerte:\n"
        "  0  erledigt\n"
        "  1  falscher Aufruf\n"
        "  2  Projekt oder Form Datei fehlt, ist nicht lesbar oder wird abgelehnt\n"
        "  3  die Ausgabe kann nicht geschrieben werden (eine vorhandene Datei bleibt, wie sie war),\n"
        "     oder suggest ohne --force auf ein vorhandenes Projekt\n"
        "  4  mit --strict: Markierungen ohne Gadget, nichts geschrieben\n");
}

} // namespace dw
