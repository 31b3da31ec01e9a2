// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command table of chordmap-table: one entry per command, its help texts
// and options; what each command does is in its file under commands/.
#include "tabletool/commands/command.h"

namespace chordmap {

namespace {

// The options several commands share.
constexpr OptionSpec kOutput{"o,output", "OUT", nullptr};

// How import and check --against read a firmware keymap.
constexpr OptionSpec kFrom{
    "from", "FIRMWARE",
    QT_TRANSLATE_NOOP("chordmap::TableTool",
                      "The keymap's firmware: zmk, qmk, kanata or vial; without it, from the "
                      "keymap's extension (.keymap, .dtsi, .c, .def, .kbd, .vil).")};
constexpr OptionSpec kKeymapPositions{
    "positions", "P0,...,P15",
    QT_TRANSLATE_NOOP("chordmap::TableTool",
                      "With a keymap: where pad keys 0-15 are on the board, as export takes "
                      "them (numbers for QMK up to 9999, and for Vial places in the layout's "
                      "matrix, row by row).")};
constexpr OptionSpec kLayer{
    "layer", "N",
    QT_TRANSLATE_NOOP("chordmap::TableTool",
                      "With a keymap: the layer read as the base layer, name row 1 (default "
                      "0).")};

constexpr const char* kCheckDescription = QT_TRANSLATE_NOOP(
    "chordmap::TableTool",
    "Reports every finding about a table file, one per line as FILE:LINE: SEVERITY: MESSAGE "
    "[KIND]. Exits with 1 when there is an error or a warning.");

constexpr const char* kLookupDescription = QT_TRANSLATE_NOOP(
    "chordmap::TableTool",
    "Prints every slot and row that holds each NAME, with its chord, and whether Test types it. "
    "With --chord, prints the slot that a chord types and the slots it shadows. Exits with 1 "
    "when a NAME or the chord matches nothing.");

constexpr const char* kChartDescription = QT_TRANSLATE_NOOP(
    "chordmap::TableTool",
    "Writes a printable one-page chart of the table: the three pads (plain, Shift, Num), all 32 "
    "slots, and the chords the pad cannot show. OUT ends in .svg, .pdf or .png.");

constexpr const char* kExportDescription = QT_TRANSLATE_NOOP(
    "chordmap::TableTool",
    "Writes the table as JSON or CSV, for scripts and spreadsheets, or as a ZMK keymap, a QMK "
    "keymap.c or a kanata configuration for a 16-key pad.");

constexpr const char* kImportDescription = QT_TRANSLATE_NOOP(
    "chordmap::TableTool",
    "Makes a table file from JSON or CSV as export writes them. Bad input writes nothing and "
    "exits with 2. With --from, or for a keymap ending in .keymap, .dtsi, .c, .def, .kbd or "
    ".vil, reads the chords of a ZMK, QMK, kanata or Vial keymap instead: what it cannot read "
    "is listed on standard error with its line; exits with 1 when no chord could be imported.");

constexpr const char* kStatsDescription = QT_TRANSLATE_NOOP(
    "chordmap::TableTool",
    "Prints figures for comparing tables on the same text: keys per character, the share of "
    "characters by the keys they need, contained chords, the keys that change between "
    "characters, and the characters the table cannot type.");

constexpr const char* kFreeDescription = QT_TRANSLATE_NOOP(
    "chordmap::TableTool",
    "Lists the chords that no slot uses, the easiest first: one effort point per key, plus 0 "
    "for a single key, 1 for neighbours in a row, 2 for neighbours in a column or a 2 x 2 "
    "block and 5 for any other shape, plus 8 when the chord would contain, or lie inside, a "
    "chord in use. The window's Suggest chord offers them in this order.");

constexpr const char* kOptimiseDescription = QT_TRANSLATE_NOOP(
    "chordmap::TableTool",
    "Suggests a faster table from the user's own measured times: the cost is the expected time "
    "per character of text; the search is exact without transitions and anneals with them. "
    "Prints the cost before and after and the moves; -o writes the suggested table.");

// A new command is one entry here and one file under commands/ (see the
// README, "Working on the code"). The order is the one in which messages
// list the commands; --help lists those that read a table FILE first.
const QList<Command> kCommands = {
    {.name = "check",
     .helpRows = {{"check FILE", QT_TRANSLATE_NOOP("chordmap::TableTool",
                                                   "report duplicate chords, untypable names and\n"
                                                   "what the window's Save would change")}},
     .description = kCheckDescription,
     .flags = kTextOrJson,
     .options = {{"q,quiet", nullptr,
                  QT_TRANSLATE_NOOP("chordmap::TableTool",
                                    "Prints nothing; only the exit status tells.")},
                 {"firmware", "FIRMWARE",
                  QT_TRANSLATE_NOOP("chordmap::TableTool",
                                    "Adds what zmk, qmk, kanata or vial does badly with the "
                                    "table.")},
                 {"verbose", nullptr,
                  QT_TRANSLATE_NOOP("chordmap::TableTool",
                                    "Ends the text form with a line that counts the "
                                    "findings, also when there are none.")},
                 {"against", "KEYMAP",
                  QT_TRANSLATE_NOOP("chordmap::TableTool",
                                    "Compares the table with the chords of a ZMK, QMK, kanata "
                                    "or Vial keymap and lists each chord that differs "
                                    "(missing, extra, types something else).")},
                 kFrom,
                 kKeymapPositions,
                 kLayer},
     .run = runCheck},
    {.name = "lookup",
     .helpRows = {{"lookup FILE NAME...",
                   QT_TRANSLATE_NOOP("chordmap::TableTool",
                                     "the slots, rows and chords that hold each NAME")},
                  {"lookup FILE --chord KEYS",
                   QT_TRANSLATE_NOOP("chordmap::TableTool",
                                     "the slot that a chord types, and what it shadows")}},
     .description = kLookupDescription,
     .more = {"NAME",
              QT_TRANSLATE_NOOP("chordmap::TableTool",
                                "A name to look for, exactly as the table holds it."),
              "[NAME...]"},
     .flags = kTextOrJson,
     .options = {{"chord", "KEYS",
                  QT_TRANSLATE_NOOP("chordmap::TableTool",
                                    "A chord as key numbers 0-15 (0,5 or 0+5) or as 16 "
                                    "characters of 0 and 1, instead of names.")}},
     .prepare = prepareLookup,
     .run = runLookup},
    {.name = "chart",
     .helpRows = {{"chart FILE -o OUT",
                   QT_TRANSLATE_NOOP("chordmap::TableTool",
                                     "a printable chart (.svg, .pdf or .png)")}},
     .description = kChartDescription,
     .flags = kNeedsChartHelper,
     .options = {kOutput.withHelp(QT_TRANSLATE_NOOP("chordmap::TableTool",
                                                    "The chart to write: .svg, .pdf or .png.")),
                 {"title", "TEXT",
                  QT_TRANSLATE_NOOP("chordmap::TableTool", "A title printed on the chart.")},
                 {"paper", "PAPER",
                  QT_TRANSLATE_NOOP("chordmap::TableTool",
                                    "a4 (the default) or letter, landscape."),
                  "a4"},
                 {"no-date", nullptr,
                  QT_TRANSLATE_NOOP("chordmap::TableTool",
                                    "Leaves the date out of the footer, so that the same "
                                    "table always gives the same chart.")}},
     .prepare = prepareChart,
     .run = runChart},
    {.name = "export",
     .helpRows = {{"export FILE --format json|csv",
                   QT_TRANSLATE_NOOP("chordmap::TableTool", "the table as JSON or CSV [-o OUT]")},
                  {"export FILE --format zmk|qmk|kanata",
                   QT_TRANSLATE_NOOP("chordmap::TableTool",
                                     "a firmware file for a 16-key pad [-o OUT]")}},
     .description = kExportDescription,
     .options = {{"format", "FORMAT",
                  QT_TRANSLATE_NOOP("chordmap::TableTool",
                                    "json, csv, zmk, qmk or kanata; without it, from the "
                                    "extension of OUT (.json, .csv, .keymap, .c, .kbd).")},
                 kOutput.withHelp(
                     QT_TRANSLATE_NOOP("chordmap::TableTool",
                                       "The file to write; standard output without it or for -. A "
                                       "folder ending in / (qmk) gets keymap.c, rules.mk and "
                                       "config.h.")),
                 {"positions", "P0,...,P15",
                  QT_TRANSLATE_NOOP("chordmap::TableTool",
                                    "Where pad keys 0-15 are on the board: ZMK key "
                                    "positions, places in QMK's layout macro, or kanata key "
                                    "names. Default 0-15, for kanata "
                                    "1,2,3,4,q,w,e,r,a,s,d,f,z,x,c,v.")},
                 {"timeout", "MS",
                  QT_TRANSLATE_NOOP("chordmap::TableTool",
                                    "Milliseconds within which a chord's keys must go down "
                                    "(default 50).")}},
     .prepare = prepareExport,
     .run = runExport},
    {.name = "import",
     .helpRows = {{"import IN -o OUT.cbt",
                   QT_TRANSLATE_NOOP("chordmap::TableTool", "a table file from JSON or CSV")},
                  {"import KEYMAP --from zmk|qmk|kanata|vial",
                   QT_TRANSLATE_NOOP("chordmap::TableTool",
                                     "a table file from a keymap's chords [-o OUT]")}},
     .description = kImportDescription,
     .operand = {"IN",
                 QT_TRANSLATE_NOOP("chordmap::TableTool",
                                   "The JSON or CSV file; - reads standard input."),
                 "IN"},
     .options = {{"format", "FORMAT",
                  QT_TRANSLATE_NOOP("chordmap::TableTool",
                                    "json or csv; needed for - and for an IN that ends in "
                                    "neither.")},
                 kOutput.withHelp(QT_TRANSLATE_NOOP(
                     "chordmap::TableTool", "The table file to write (.cbt); - for standard output "
                                            "(a keymap's table goes there without -o).")),
                 kFrom,
                 kKeymapPositions,
                 kLayer},
     .prepare = prepareImport,
     .run = runImport},
    {.name = "stats",
     .helpRows = {{"stats FILE [--text TEXT]",
                   QT_TRANSLATE_NOOP("chordmap::TableTool",
                                     "layout figures for comparing tables")}},
     .description = kStatsDescription,
     .flags = kTextOrJson,
     .options = {{"text", "TEXT",
                  QT_TRANSLATE_NOOP("chordmap::TableTool",
                                    "A UTF-8 text to count; without it, English letter "
                                    "frequencies.")}},
     .run = runStats},
    {.name = "free",
     .helpRows = {{"free FILE [--limit N]",
                   QT_TRANSLATE_NOOP("chordmap::TableTool",
                                     "the free chords, easiest first, with their effort")}},
     .description = kFreeDescription,
     .flags = kTextOrJson,
     .options = {{"limit", "N",
                  QT_TRANSLATE_NOOP("chordmap::TableTool",
                                    "How many chords to list (default 20); 0 lists all."),
                  "20"}},
     .run = runFree},
    {.name = "optimise",
     .alias = "optimize",
     .helpRows = {{"optimise FILE [-o OUT.cbt]",
                   QT_TRANSLATE_NOOP("chordmap::TableTool", "a faster table from measured times")}},
     .description = kOptimiseDescription,
     .flags = kTextOrJson,
     .options =
         {{"progress", "PROGRESS",
           QT_TRANSLATE_NOOP("chordmap::TableTool",
                             "The trainer's progress database (or an older progress file) "
                             "to take times from; without it and --times, the trainer's "
                             "own database.")},
          {"times", "TIMES",
           QT_TRANSLATE_NOOP("chordmap::TableTool",
                             "A CSV of measured times: CHORD,MS and CHORD,CHORD,MS lines.")},
          {"text", "CORPUS",
           QT_TRANSLATE_NOOP("chordmap::TableTool",
                             "A UTF-8 text whose characters and pairs to count; without it, "
                             "English letter and pair frequencies.")},
          {"moves", "K",
           QT_TRANSLATE_NOOP("chordmap::TableTool", "Changes the chords of at most K slots.")},
          {"keep", "NAMES",
           QT_TRANSLATE_NOOP("chordmap::TableTool",
                             "Names whose slots never move, joined by commas.")},
          {"unpin", "NAMES",
           QT_TRANSLATE_NOOP("chordmap::TableTool",
                             "Shift, Num or special names (Space, Enter, ...) that may move "
                             "after all, joined by commas.")},
          {"seed", "N",
           QT_TRANSLATE_NOOP("chordmap::TableTool", "The seed of the annealing (default 1)."), "1"},
          {"transitions", nullptr,
           QT_TRANSLATE_NOOP("chordmap::TableTool",
                             "Counts the time between chords too (the default when any "
                             "transition was measured).")},
          {"no-transitions", nullptr,
           QT_TRANSLATE_NOOP("chordmap::TableTool", "Counts each chord's own time only.")},
          {"allow-contained", nullptr,
           QT_TRANSLATE_NOOP("chordmap::TableTool",
                             "Drops the containment rule: a move may make any chord wait "
                             "inside another.")},
          {"max-keys", "N",
           QT_TRANSLATE_NOOP("chordmap::TableTool",
                             "The most keys of a chord a move brings in, 1 to 4 (default "
                             "4)."),
           "4"},
          kOutput.withHelp(QT_TRANSLATE_NOOP(
              "chordmap::TableTool",
              "The suggested table to write (.cbt); never FILE; - for standard output."))},
     .prepare = prepareOptimise,
     .run = runOptimise},
};

} // namespace

const QList<Command>& commandTable() {
    return kCommands;
}

const Command* findCommand(const QString& name) {
    for (const Command& command : commandTable()) {
        if (name == QLatin1String(command.name) ||
            (command.alias && name == QLatin1String(command.alias)))
            return &command;
    }
    return nullptr;
}

} // namespace chordmap
