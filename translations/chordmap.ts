<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>chordmap</name>
    <message>
        <location filename="../src/app/commandline.cpp" line="18"/>
        <source>Design, test and keep the table that maps the chords of a 16-key chord keyboard to characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="24"/>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="25"/>
        <source>A table file (.cbt) to open in place of the default table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="27"/>
        <source>[FILE]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="63"/>
        <source>%1: only one FILE can be opened, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="92"/>
        <source>the progress file %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="126"/>
        <source>only one table FILE may be given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="131"/>
        <source>--text needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="136"/>
        <source>--target-cpm takes a whole number from 1 to 3000, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="140"/>
        <source>--review and --words cannot be used together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="148"/>
        <source>--format takes text or json, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="155"/>
        <source>--hint-delay takes seconds from 0 to 60, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="180"/>
        <source>there is no data folder for the default table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="187"/>
        <source>the table %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="193"/>
        <source>the table %1 has no chord that types anything to practise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="203"/>
        <source>the text %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="218"/>
        <source>the text %1 has no character that the table types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="232"/>
        <source>no word of the %1 can be typed with this table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="233"/>
        <source>list of common English words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="234"/>
        <source>text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/progressfile.cpp" line="241"/>
        <source>it is not a progress file (no JSON document)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/progressfile.cpp" line="246"/>
        <source>it is not a progress file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/progressfile.cpp" line="251"/>
        <source>its version is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/progressfile.cpp" line="255"/>
        <source>it was written by a newer version of chordmap-practice (format %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/progressfile.cpp" line="278"/>
        <source>a transition names no target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/progressfile.cpp" line="297"/>
        <source>it is damaged: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/progressfile.cpp" line="313"/>
        <source>it is %1 bytes, more than the %2 bytes a progress file may have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/progressfile.cpp" line="326"/>
        <source>it is more than the %1 bytes a progress file may have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/progressfile.cpp" line="333"/>
        <source>it belongs to another table, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/progressfile.cpp" line="356"/>
        <source>The practice progress in %1 could not be read: %2. It was kept as %3, and practice starts afresh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/progressfile.cpp" line="361"/>
        <source>The practice progress in %1 could not be read: %2. It could not be moved aside either, so practice starts afresh and is not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/progressfile.cpp" line="371"/>
        <source>the folder %1 could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/statsreport.cpp" line="118"/>
        <source>Table: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/statsreport.cpp" line="122"/>
        <source>Targets: %1, practised: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/statsreport.cpp" line="123"/>
        <source>name	slot	row	attempts	misses	median ms	confidence	due	typed instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/statsreport.cpp" line="134"/>
        <source>Sessions: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/statsreport.cpp" line="136"/>
        <source>%1 to %2: %3 attempts, %4 misses, %5 characters per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/statspicture.cpp" line="61"/>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/statspicture.cpp" line="66"/>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::Chart</name>
    <message>
        <location filename="../src/tabletool/chart.cpp" line="96"/>
        <source>Chord table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::DrillView</name>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="32"/>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="35"/>
        <source>Speed and accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="36"/>
        <source>Show hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="57"/>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="58"/>
        <source>only after a miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="59"/>
        <source>Hint delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="62"/>
        <source>Hint after</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::HintPad</name>
    <message>
        <location filename="../src/practice/window/hintpad.cpp" line="14"/>
        <source>Chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/hintpad.cpp" line="49"/>
        <source>keys %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::HintView</name>
    <message>
        <location filename="../src/practice/window/hintview.cpp" line="14"/>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/hintview.cpp" line="16"/>
        <source>Shift chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/hintview.cpp" line="33"/>
        <source>Shift, then</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/hintview.cpp" line="35"/>
        <source>Shift, then %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/hintview.cpp" line="36"/>
        <source>Shift (%1), then %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::Import</name>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="410"/>
        <location filename="../src/tabletool/exchange.cpp" line="660"/>
        <source>%1 (%2 slots given); %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::KeyHeatMap</name>
    <message>
        <location filename="../src/practice/window/heatmap.cpp" line="40"/>
        <source>key %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::MenuBar1</name>
    <message>
        <location filename="../src/app/menubar1.cpp" line="21"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/menubar1.cpp" line="25"/>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/menubar1.cpp" line="32"/>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/menubar1.cpp" line="34"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/menubar1.cpp" line="36"/>
        <source>Save Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::Parser</name>
    <message>
        <location filename="../src/practice/core/options.cpp" line="32"/>
        <source>Shows this help and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="33"/>
        <source>Shows the version and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="35"/>
        <source>Orders the targets, and takes the words, by this text file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="36"/>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="39"/>
        <source>The speed to reach, in characters per minute (default %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="40"/>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="42"/>
        <source>Reviews the targets that are due, spread over days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="43"/>
        <source>Practises whole words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="45"/>
        <source>Prints the statistics of the table and exits; needs no display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="47"/>
        <source>With --stats: text (the default) or json.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="47"/>
        <source>FORMAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="49"/>
        <source>Seconds before the chord is shown as a hint (default 1.5).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="50"/>
        <source>SECONDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="54"/>
        <source>Learn the chords of a chord table with drills, reviews and statistics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="56"/>
        <source>The table file (.cbt); the default table without one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::PracticeWindow</name>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="27"/>
        <source>Learn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="29"/>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="31"/>
        <source>Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="59"/>
        <source>End session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="62"/>
        <source>Records this session and saves the progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="71"/>
        <source>Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="72"/>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="92"/>
        <source>chordmap-practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="94"/>
        <source>No target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="100"/>
        <source>%1 – %2 – chordmap-practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="104"/>
        <source>The progress could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="114"/>
        <source>Type what is shown above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="135"/>
        <source>Wrong: you typed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="141"/>
        <source>Right, after a miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="141"/>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="147"/>
        <source>New target: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="150"/>
        <source>Word done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="172"/>
        <source>Nothing is due now. The next review is due %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="174"/>
        <source>Nothing is due now, and no review is planned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="176"/>
        <source>There is nothing to type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="187"/>
        <source>%1, next: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="225"/>
        <source>%1 characters per minute · %2 % right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="229"/>
        <source>%1 of %2 targets unlocked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::PressKey</name>
    <message>
        <location filename="../src/platform/presskey.cpp" line="80"/>
        <source>No focused widget to receive the key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/presskey.cpp" line="114"/>
        <source>Unknown key code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/presskey.cpp" line="118"/>
        <source>Invalid character code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/presskey.cpp" line="156"/>
        <source>The key could not be delivered</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::ProgressStore</name>
    <message>
        <location filename="../src/practice/core/progressstore.cpp" line="69"/>
        <source>the old progress file could not be moved aside, so it is not replaced</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::Reader</name>
    <message>
        <location filename="../src/practice/core/progressfile.cpp" line="86"/>
        <source>the entry &quot;%1&quot; is missing or of the wrong type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/progressfile.cpp" line="96"/>
        <location filename="../src/practice/core/progressfile.cpp" line="107"/>
        <source>the entry &quot;%1&quot; is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/progressfile.cpp" line="117"/>
        <source>the entry &quot;%1&quot; is not a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/progressfile.cpp" line="128"/>
        <source>the entry &quot;%1&quot; holds a bad time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/progressfile.cpp" line="138"/>
        <source>a target is not an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/progressfile.cpp" line="153"/>
        <source>the entry &quot;recent&quot; is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/progressfile.cpp" line="163"/>
        <source>the entry &quot;typed_instead&quot; is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/progressfile.cpp" line="179"/>
        <source>a target&apos;s figures do not fit together</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::SessionChart</name>
    <message>
        <location filename="../src/practice/window/sessionchart.cpp" line="28"/>
        <source>Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/sessionchart.cpp" line="36"/>
        <location filename="../src/practice/window/sessionchart.cpp" line="98"/>
        <source>No sessions yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/sessionchart.cpp" line="40"/>
        <source>1 session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/sessionchart.cpp" line="40"/>
        <source>%1 sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/sessionchart.cpp" line="41"/>
        <source>%1; the last: %2 characters per minute, %3 % right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/sessionchart.cpp" line="70"/>
        <source>characters per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/sessionchart.cpp" line="73"/>
        <source>accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/sessionchart.cpp" line="92"/>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::StatsView</name>
    <message>
        <location filename="../src/practice/window/statsview.cpp" line="34"/>
        <source>%1 typed as %2 (once)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/statsview.cpp" line="35"/>
        <source>%1 typed as %2 (%3 times)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/statsview.cpp" line="41"/>
        <source>Misses per key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/statsview.cpp" line="42"/>
        <source>Median time per key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/statsview.cpp" line="49"/>
        <location filename="../src/practice/window/statsview.cpp" line="65"/>
        <source>Targets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/statsview.cpp" line="57"/>
        <location filename="../src/practice/window/statsview.cpp" line="67"/>
        <source>Top confusions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/statsview.cpp" line="60"/>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/statsview.cpp" line="63"/>
        <source>Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/statsview.cpp" line="85"/>
        <source>No misses yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::TableTool</name>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="127"/>
        <source>unknown option &apos;%1%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="198"/>
        <source>Ends the text form with a line that counts the findings, also when there are none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="288"/>
        <source>--chord names key %1 twice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::TargetStatsModel</name>
    <message>
        <location filename="../src/practice/window/targetmodel.cpp" line="59"/>
        <source>%1 (after Shift)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/targetmodel.cpp" line="80"/>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/targetmodel.cpp" line="82"/>
        <source>Chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/targetmodel.cpp" line="84"/>
        <source>Attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/targetmodel.cpp" line="86"/>
        <source>Misses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/targetmodel.cpp" line="88"/>
        <source>Median ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/targetmodel.cpp" line="90"/>
        <source>Confidence</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::main</name>
    <message>
        <location filename="../src/window/filechooser.cpp" line="16"/>
        <source>Select a ORN-5 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/filechooser.cpp" line="27"/>
        <source>Select a cbt file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/filechooser.cpp" line="42"/>
        <source>Replace file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/filechooser.cpp" line="43"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/filecommands.cpp" line="48"/>
        <source>The table %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/filecommands.cpp" line="75"/>
        <source>The table could not be saved to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/filecommands.cpp" line="89"/>
        <location filename="../src/window/filecommands.cpp" line="105"/>
        <source>config directory missing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/filecommands.cpp" line="95"/>
        <source>the folder could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/filecommands.cpp" line="99"/>
        <source>The default table could not be saved to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/filecommands.cpp" line="113"/>
        <source>config file missing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/filecommands.cpp" line="119"/>
        <source>The default table %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/handlers.cpp" line="29"/>
        <source> Select key to modify first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/handlers.cpp" line="90"/>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/handlers.cpp" line="94"/>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/handlers.cpp" line="106"/>
        <source>space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/handlers.cpp" line="122"/>
        <source>Num</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="72"/>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="93"/>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="94"/>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="95"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="102"/>
        <source>Normal/Patter Define</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="107"/>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="107"/>
        <source>Define</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="119"/>
        <source>Define key paterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="122"/>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="131"/>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="243"/>
        <source>Select character to edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="268"/>
        <source>Copy to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="274"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/texts.cpp" line="13"/>
        <source>To define/modify a key pattern, first select it by clicking on the character you wish to edit to the right of this panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/texts.cpp" line="17"/>
        <source>Then select the Define radio button, edit the patern and click on set to save it. You can then click on another character and define/edit its pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/texts.cpp" line="22"/>
        <source>Once finished save the paterns to file, you can load them again next time. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/texts.cpp" line="25"/>
        <source>If you enter a pattern then depress the Test Button the program will search for the pattern and if found enter it on the far right panel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
