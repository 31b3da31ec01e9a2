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
        <location filename="../src/practice/core/options.cpp" line="93"/>
        <source>the progress file %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="129"/>
        <source>only one table FILE may be given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="134"/>
        <source>--text needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="139"/>
        <source>--target-cpm takes a whole number from 1 to 3000, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="143"/>
        <source>--review and --words cannot be used together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="151"/>
        <source>--format takes text or json, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="158"/>
        <source>--hint-delay takes seconds from 0 to 60, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="183"/>
        <source>there is no data folder for the default table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="190"/>
        <source>the table %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="196"/>
        <source>the table %1 has no chord that types anything to practise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="207"/>
        <source>the text %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="222"/>
        <source>the text %1 has no character that the table types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="236"/>
        <source>no word of the %1 can be typed with this table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="237"/>
        <source>list of common English words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="238"/>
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
        <source>%1 to %2: %3 answered, %4 missed, %5 characters per minute</source>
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
        <location filename="../src/tabletool/chart.cpp" line="56"/>
        <source>Chord table chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chart.cpp" line="98"/>
        <source>Chord table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chart.cpp" line="117"/>
        <source>%1: a chart file must end in .svg, .pdf or .png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chart.cpp" line="125"/>
        <source>charts need a QGuiApplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chart.cpp" line="146"/>
        <source>%1: the chart could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chart.cpp" line="156"/>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="117"/>
        <source>Plain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="118"/>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="119"/>
        <source>Num</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="120"/>
        <source>Test with Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="130"/>
        <source>name row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="218"/>
        <source>small number: the key&apos;s number, 0ጕ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="219"/>
        <source>name on a grey bar: the chord of the two keys it joins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="221"/>
        <source>name on a blue badge: the chord of the four keys around it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="264"/>
        <source>not on pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="271"/>
        <source>unused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="276"/>
        <source>duplicate of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="280"/>
        <source>no chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="283"/>
        <source>bad pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="338"/>
        <source>Chords the pad cannot show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="341"/>
        <source>%1, by slot and their keys&apos; numbers; their cards above hold the names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="347"/>
        <source>None: every chord of this table is on the pads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="355"/>
        <source>slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="367"/>
        <source>names cut short on their cards, in full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="369"/>
        <source>; left out for want of room: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="372"/>
        <source>Long names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="376"/>
        <source>slot %1, row %2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="397"/>
        <source>Test types row 1, or row 0 while Shift is lit. Marked slots are never typed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="411"/>
        <source>%1 slots typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="414"/>
        <source>%1 never typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="416"/>
        <source>%1 unused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="442"/>
        <source>Slots 0ጱ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="443"/>
        <source>black squares are the keys of each chord; its names follow by row, 3 to 0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::Check</name>
    <message>
        <location filename="../src/tabletool/check.cpp" line="48"/>
        <source>%1 error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/check.cpp" line="49"/>
        <source>%1 errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/check.cpp" line="52"/>
        <source>%1 warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/check.cpp" line="53"/>
        <source>%1 warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/check.cpp" line="56"/>
        <source>%1 info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/check.cpp" line="58"/>
        <source>no findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/check.cpp" line="60"/>
        <source>%1: %2 slots, %3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="132"/>
        <source>the file starts with a byte-order mark; Save drops it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="136"/>
        <source>the file is %1 text with a byte-order mark; Save writes UTF-8 without one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="149"/>
        <source>the file has %1 pattern line%2 of 32; Load gives %3 the chord of no key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="159"/>
        <source>there is no %1 line, so every line is read as a chord and Load keeps the names the window already had</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="168"/>
        <source>Save drops %1, the chords of %2: the window has slots 0 to 31 only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="180"/>
        <source>Save drops %1 after the name line of slot 31; Load never reads it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="183"/>
        <source>Save drops %1 after the name line of slot 31; Load never reads them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="192"/>
        <source>the file ends before the name line of %1; the window shows no names there and Save writes empty name lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="228"/>
        <location filename="../src/tabletool/findings.cpp" line="245"/>
        <source>bytes that are not UTF-8 become the replacement character U+FFFD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="232"/>
        <source>its CR LF line end becomes LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="234"/>
        <source>its CR line end becomes LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="236"/>
        <source>it gets the line end that the last line lacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="250"/>
        <source>their CR LF line ends become LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="252"/>
        <source>their CR line ends become LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="299"/>
        <source>every line it keeps but the last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="301"/>
        <source>every line it keeps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="304"/>
        <source>every line but the last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="305"/>
        <source>every line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="307"/>
        <source>Save rewrites %1 (%2 lines): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="320"/>
        <source>Save rewrites %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="337"/>
        <location filename="../src/tabletool/findings.cpp" line="351"/>
        <location filename="../src/tabletool/findings.cpp" line="430"/>
        <source>it becomes %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="340"/>
        <source>the chord line of slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="365"/>
        <source>the name line of slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="381"/>
        <source>the name line of slot %1 has %2 fields, but a name line has four (rows 3, 2, 1 and 0); field 5 %3 and any after it are read into row 0, which becomes %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="415"/>
        <source>the white space around %1 in row %2 is trimmed, as the window shows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="423"/>
        <source>it gets %1 more TAB%2, since Save always writes four fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="444"/>
        <source>slot %1 has the same chord as slot %2 (%3); the window never types or shows slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="455"/>
        <source>slot %1 has names but the chord of no key; the keyboard can never type it and the pad never shows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="463"/>
        <source>the chord %1 of slot %2 is not 16 characters of 0 and 1; it never matches the pad, so the window never types or shows slot %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="494"/>
        <source>Test types only %1, the first character of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="497"/>
        <source>Test does nothing with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="500"/>
        <source>%1 in row %2 of slot %3 (%4): it is no special name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="505"/>
        <source>; did you mean %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="521"/>
        <source>Test does nothing with %1 in row %2 of slot %3 (%4): it is no special name and its first character has no key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="529"/>
        <source>the chord of slot %1 (%2) is neither one key, nor two neighbouring keys, nor a 2 x 2 block; the pad never shows its names, only the slot&apos;s grid does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findings.cpp" line="549"/>
        <source>the name %1 in row %2 of slot %3 starts with %4: a spreadsheet that opens the table as CSV runs it as a formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwarefindings.cpp" line="90"/>
        <source>the chord of slot %1 (%2) lies inside the chord%5 of %3; %4 waits for the timeout before it types slot %1, and may type it when a longer chord is meant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwarefindings.cpp" line="111"/>
        <source>the chord of slot %1 is the single key %2; a Vial combo needs two keys or more, so give the key this binding in the keymap instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwarefindings.cpp" line="126"/>
        <source>; ZMK releases with CONFIG_ZMK_COMBO_MAX_KEYS_PER_COMBO need it set to %1 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwarefindings.cpp" line="133"/>
        <source>; QMK needs #define EXTRA_LONG_COMBOS in config.h, which the exported file lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwarefindings.cpp" line="139"/>
        <source>; Vial&apos;s combos hold %1 keys at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwarefindings.cpp" line="148"/>
        <source>the chord of slot %1 has %2 keys, more than the %3 of a %4 combo%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwarefindings.cpp" line="170"/>
        <source>key %1 is in %2 combos, more than the %3 that ZMK releases with CONFIG_ZMK_COMBO_MAX_COMBOS_PER_KEY allow by default; set it to %2 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwarefindings.cpp" line="186"/>
        <source>Test types it with Option held, which a US layout has no key for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwarefindings.cpp" line="190"/>
        <source>no key of a US layout types it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwarefindings.cpp" line="195"/>
        <source>%1 in row %2 of slot %3 is left out of the %4 export: %5</source>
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
        <location filename="../src/practice/window/drillview.cpp" line="33"/>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="33"/>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="34"/>
        <source>Speed and accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="35"/>
        <source>Show hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="59"/>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="60"/>
        <source>at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="61"/>
        <source>Hint delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="64"/>
        <source>Hint after</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::Firmware</name>
    <message>
        <location filename="../src/tabletool/firmwareexport.cpp" line="53"/>
        <source>--positions needs 16 entries, one per pad key, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwareexport.cpp" line="62"/>
        <source>--positions: &apos;%1&apos; is no kanata key name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwareexport.cpp" line="74"/>
        <source>--positions: &apos;%1&apos; is no place 0 to 15 of the layout macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwareexport.cpp" line="78"/>
        <source>--positions: &apos;%1&apos; is no key position number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwareexport.cpp" line="86"/>
        <source>--positions names %1 twice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::GridStrip</name>
    <message>
        <location filename="../src/pad/gridaccessible.cpp" line="49"/>
        <source>Slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/pad/gridaccessible.cpp" line="90"/>
        <source>no keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/pad/gridaccessible.cpp" line="91"/>
        <source>keys %1</source>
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
        <location filename="../src/practice/window/hintpad.cpp" line="56"/>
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
        <location filename="../src/practice/window/hintview.cpp" line="38"/>
        <source>Shift, then</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/hintview.cpp" line="40"/>
        <source>Shift, then %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/hintview.cpp" line="41"/>
        <source>Shift (%1), then %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::Import</name>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="56"/>
        <source>key %1 does not exist; keys are 0 to 15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="64"/>
        <source>key %1 is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="94"/>
        <source>%1 has %2 characters instead of 16; spreadsheets drop leading zeros, so give the chord as keys instead and leave chord empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="102"/>
        <source>%1 is not a chord: a chord is 16 characters, each 0 or 1 (or give keys instead)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="112"/>
        <source>no keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="115"/>
        <source>keys %1 do not match chord %2, which has %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="129"/>
        <source>the name is not valid Unicode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="134"/>
        <source>a name cannot hold a line end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="140"/>
        <source>a name in row %1 cannot hold a TAB; only row 0 can</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="180"/>
        <source>a table has 32 slots, 0 to 31, each given once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="199"/>
        <source>slot %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="203"/>
        <source>slots %1 and %2 more are missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="206"/>
        <source>slots %1 are missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="323"/>
        <source>unknown field; a slot has slot, chord, keys and names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="332"/>
        <source>a chord is a string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="341"/>
        <source>keys are an array of key numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="350"/>
        <source>keys are whole numbers from 0 to 15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="365"/>
        <source>names are an object with the rows &quot;3&quot;, &quot;2&quot;, &quot;1&quot; and &quot;0&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="377"/>
        <source>unknown name row; rows are &quot;3&quot;, &quot;2&quot;, &quot;1&quot; and &quot;0&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="384"/>
        <source>a name is a string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="398"/>
        <location filename="../src/tabletool/jsonscan.cpp" line="253"/>
        <source>top level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="399"/>
        <source>expected an object with format, version and slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="405"/>
        <source>unknown field; the top level has format, version and slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="410"/>
        <source>field format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="411"/>
        <source>expected &quot;%1&quot;; this is not a chordmap table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="416"/>
        <source>field version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="417"/>
        <source>expected %1, the version this program reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="423"/>
        <location filename="../src/tabletool/exchange.cpp" line="427"/>
        <location filename="../src/tabletool/exchange.cpp" line="465"/>
        <source>field slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="424"/>
        <source>expected an array of slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="428"/>
        <source>%1 slots given; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="438"/>
        <source>expected a slot object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="443"/>
        <location filename="../src/tabletool/exchange.cpp" line="448"/>
        <source>, field slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="444"/>
        <source>expected a slot number from 0 to 31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="449"/>
        <source>given twice, in %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="466"/>
        <location filename="../src/tabletool/exchange.cpp" line="733"/>
        <source>%1 (%2 slots given); %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="561"/>
        <source>the quoted field is never closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="581"/>
        <source>text after the closing quote; a quote inside a quoted field is written twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="589"/>
        <source>a quote in a field that does not start with one; quote the whole field and write the quote twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="636"/>
        <source>%1 is not a list of keys like 0+5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="655"/>
        <source>the header %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="663"/>
        <source>the header must be %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="668"/>
        <source>a 33rd slot; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="678"/>
        <source>%1 fields; each slot has 7: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="687"/>
        <source>the text is not valid UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="699"/>
        <source>%1 is not a slot number from 0 to 31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="704"/>
        <source>slot %1 is given twice, first on line %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchange.cpp" line="810"/>
        <source>not valid JSON at offset %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/jsonscan.cpp" line="72"/>
        <source>more than %1 JSON values; a table has fewer than a thousand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/jsonscan.cpp" line="118"/>
        <source>given twice; each field may be given once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/jsonscan.cpp" line="165"/>
        <source>a raw control character U+%1 in a string; JSON writes it escaped, as \u%2</source>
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
    <name>chordmap::Lookup</name>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="33"/>
        <source>chord %1 (not 16 characters of 0 and 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="37"/>
        <source>the chord of no key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="56"/>
        <source>row 3 (pad)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="58"/>
        <source>row 2 (pad, Shift)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="60"/>
        <source>row 1 (plain)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="62"/>
        <source>row 0 (Shift)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="68"/>
        <source>Test types it with Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="69"/>
        <source>Test types it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="76"/>
        <source>never typed or shown: slot %1 has the same chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="80"/>
        <source>never typed: the slot has the chord of no key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="83"/>
        <source>never typed or shown: the chord is not a pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="152"/>
        <source>: no slot holds this name
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="174"/>
        <source>no slot from 0 to 31 has this chord
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="189"/>
        <source>no slot</source>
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
        <location filename="../src/practice/core/options.cpp" line="33"/>
        <source>Shows this help and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="34"/>
        <source>Shows the version and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="36"/>
        <source>Orders the targets, and takes the words, by this text file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="37"/>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="40"/>
        <source>The speed to reach, in characters per minute (default %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="41"/>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="43"/>
        <source>Reviews the targets that are due, spread over days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="44"/>
        <source>Practises whole words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="46"/>
        <source>Prints the statistics of the table and exits; needs no display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="48"/>
        <source>With --stats: text (the default) or json.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="48"/>
        <source>FORMAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="50"/>
        <source>Seconds before the chord is shown as a hint (default 1.5).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="51"/>
        <source>SECONDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="55"/>
        <source>Learn the chords of a chord table with drills, reviews and statistics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="57"/>
        <source>The table file (.cbt); the default table without one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::PracticeWindow</name>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="29"/>
        <source>Learn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="31"/>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="33"/>
        <source>Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="61"/>
        <source>End session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="64"/>
        <source>Records this session and saves the progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="75"/>
        <source>Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="76"/>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="93"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="115"/>
        <source>chordmap-practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="117"/>
        <source>No target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="123"/>
        <source>%1 – %2 – chordmap-practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="127"/>
        <source>The progress could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="137"/>
        <source>Type what is shown above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="158"/>
        <source>Wrong: you typed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="164"/>
        <source>Right, after a miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="164"/>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="170"/>
        <source>New target: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="173"/>
        <source>Word done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="195"/>
        <source>Nothing is due now. The next review is due %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="197"/>
        <source>Nothing is due now, and no review is planned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="199"/>
        <source>There is nothing to type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="210"/>
        <source>%1, next: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="248"/>
        <source>%1 characters per minute · %2 % right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="252"/>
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
    <name>chordmap::Stats</name>
    <message>
        <location filename="../src/tabletool/layoutstats.cpp" line="207"/>
        <source>keys per character: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/layoutstats.cpp" line="209"/>
        <source>characters by keys: 1: %1, 2: %2, 3: %3, 4 or more: %4
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/layoutstats.cpp" line="212"/>
        <source>contained chords: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/layoutstats.cpp" line="214"/>
        <source>mean changed keys: %1
</source>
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
        <location filename="../src/practice/window/statsview.cpp" line="48"/>
        <location filename="../src/practice/window/statsview.cpp" line="64"/>
        <source>Targets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/statsview.cpp" line="56"/>
        <location filename="../src/practice/window/statsview.cpp" line="66"/>
        <source>Top confusions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/statsview.cpp" line="59"/>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/statsview.cpp" line="62"/>
        <source>Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/statsview.cpp" line="84"/>
        <source>No misses yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::TableFiles</name>
    <message>
        <location filename="../src/table/files.cpp" line="38"/>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="39"/>
        <source> (%1 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="43"/>
        <source>the file is %1, but a text file may be at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="46"/>
        <source>the file is %1, but a table file may be at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="67"/>
        <source>the file could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="77"/>
        <source>the file is larger than %1, the most a text file may be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="79"/>
        <source>the file is larger than %1, the most a table file may be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="90"/>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="91"/>
        <source>a named pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="92"/>
        <source>a character device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="93"/>
        <source>a block device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="94"/>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="95"/>
        <source>a special file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="96"/>
        <source>not a regular file but %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="110"/>
        <source>symbolic link loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="116"/>
        <source>broken symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="153"/>
        <source>the new file is in place but could not be flushed to disk: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="186"/>
        <location filename="../src/table/files.cpp" line="193"/>
        <source>the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="191"/>
        <location filename="../src/table/files.cpp" line="362"/>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="216"/>
        <location filename="../src/table/files.cpp" line="231"/>
        <location filename="../src/table/files.cpp" line="294"/>
        <source>the file could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="348"/>
        <source>the file could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="357"/>
        <source>broken symbolic link or symbolic link loop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::TableTool</name>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="82"/>
        <source>The command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="128"/>
        <source>unknown option &apos;%1%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="143"/>
        <source>Shows this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="146"/>
        <source>Shows the version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="156"/>
        <source>The table file (.cbt); - reads standard input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="178"/>
        <source>text (the default) or json: one JSON document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="196"/>
        <source>Reports every finding about a table file, one per line as FILE:LINE: SEVERITY: MESSAGE [KIND]. Exits with 1 when there is an error or a warning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="203"/>
        <source>Prints nothing; only the exit status tells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="207"/>
        <source>Adds what zmk, qmk, kanata or vial does badly with the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="212"/>
        <source>Ends the text form with a line that counts the findings, also when there are none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="226"/>
        <source>check takes one FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="230"/>
        <location filename="../src/tabletool/cli.cpp" line="306"/>
        <location filename="../src/tabletool/cli.cpp" line="750"/>
        <source>--format is text or json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="233"/>
        <location filename="../src/tabletool/cli.cpp" line="329"/>
        <location filename="../src/tabletool/cli.cpp" line="753"/>
        <source>FILE is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="238"/>
        <source>--firmware is zmk, qmk, kanata or vial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="271"/>
        <source>Prints every slot and row that holds each NAME, with its chord, and whether Test types it. With --chord, prints the slot that a chord types and the slots it shadows. Exits with 1 when a NAME or the chord matches nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="279"/>
        <source>A chord as key numbers 0-15 (0,5 or 0+5) or as 16 characters of 0 and 1, instead of names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="289"/>
        <source>A name to look for, exactly as the table holds it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="298"/>
        <source>lookup needs a FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="310"/>
        <source>give NAMEs or --chord, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="314"/>
        <source>--chord names key %1 twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="318"/>
        <source>--chord takes key numbers 0 to 15 such as 0,5, or 16 characters of 0 and 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="322"/>
        <source>--chord needs at least one key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="325"/>
        <source>give at least one NAME, or --chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="360"/>
        <source>the input is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="363"/>
        <source>-o needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="366"/>
        <source>-o %1 would overwrite the input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="374"/>
        <source>Writes a printable one-page chart of the table: the three pads (plain, Shift, Num), all 32 slots, and the chords the pad cannot show. OUT ends in .svg, .pdf or .png.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="378"/>
        <source>The chart to write: .svg, .pdf or .png.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="382"/>
        <source>A title printed on the chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="386"/>
        <source>a4 (the default) or letter, landscape.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="391"/>
        <source>Leaves the date out of the footer, so that the same table always gives the same chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="406"/>
        <source>chart takes one FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="408"/>
        <source>chart needs -o OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="416"/>
        <source>OUT must end in .svg, .pdf or .png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="421"/>
        <location filename="../src/tabletool/toolio.cpp" line="68"/>
        <source>standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="432"/>
        <source>--paper is a4 or letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="436"/>
        <source>this program cannot draw charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="507"/>
        <source>--timeout is a number of milliseconds, 1 to 10000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="535"/>
        <source>warning: slot %1, row %2: the name %3 starts with %4; a spreadsheet that opens this CSV runs it as a formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="560"/>
        <source>Writes the table as JSON or CSV, for scripts and spreadsheets, or as a ZMK keymap, a QMK keymap.c or a kanata configuration for a 16-key pad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="566"/>
        <source>json, csv, zmk, qmk or kanata; without it, from the extension of OUT (.json, .csv, .keymap, .c, .kbd).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="571"/>
        <source>The file to write; standard output without it or for -.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="575"/>
        <source>Where pad keys 0-15 are on the board: ZMK key positions, places in QMK&apos;s layout macro, or kanata key names. Default 0-15, for kanata 1,2,3,4,q,w,e,r,a,s,d,f,z,x,c,v.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="583"/>
        <source>Milliseconds within which a chord&apos;s keys must go down (default 50).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="598"/>
        <source>export takes one FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="605"/>
        <source>--format is json, csv, zmk, qmk or kanata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="610"/>
        <source>export needs --format json, csv, zmk, qmk or kanata, or an OUT ending in .json, .csv, .keymap, .c or .kbd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="622"/>
        <source>--positions and --timeout are for zmk, qmk and kanata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="661"/>
        <source>Makes a table file from JSON or CSV as export writes them. Bad input writes nothing and exits with 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="666"/>
        <source>json or csv; needed for - and for an IN that ends in neither.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="669"/>
        <source>The table file to write (.cbt); - for standard output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="674"/>
        <source>The JSON or CSV file; - reads standard input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="683"/>
        <source>import takes one IN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="686"/>
        <source>import needs -o OUT.cbt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="694"/>
        <source>--format is json or csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="696"/>
        <source>import from - needs --format json or --format csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="701"/>
        <source>IN ends in neither .json nor .csv; give --format json or csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="725"/>
        <source>Prints figures for comparing tables on the same text: keys per character, the share of characters by the keys they need, contained chords, the keys that change between characters, and the characters the table cannot type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="733"/>
        <source>A UTF-8 text to count; without it, English letter frequencies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="746"/>
        <source>stats takes one FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="757"/>
        <source>--text needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="759"/>
        <source>FILE and --text cannot both read standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="779"/>
        <source>Usage: chordmap-table COMMAND [options] FILE ...
Checks, looks up, charts, exports and imports chordmap table files (.cbt).

Commands:
  check FILE                      report duplicate chords, untypable names and
                                  what the window&apos;s Save would change
  lookup FILE NAME...             the slots, rows and chords that hold each NAME
  lookup FILE --chord KEYS        the slot that a chord types, and what it shadows
  chart FILE -o OUT               a printable chart (.svg, .pdf or .png)
  export FILE --format json|csv   the table as JSON or CSV [-o OUT]
  export FILE --format zmk|qmk|kanata
                                  a firmware file for a 16-key pad [-o OUT]
  stats FILE [--text TEXT]        layout figures for comparing tables
  import IN -o OUT.cbt            a table file from JSON or CSV

A FILE of - reads standard input. Slots are 0 to 31, keys 0 to 15 (row by row
from the top left), name rows 0 to 3 as in the window.
Exit status: 0 success; 1 when check finds an error or a warning, or lookup
matches nothing; 2 on a usage error or a table that cannot be read.
Run chordmap-table COMMAND --help for the options of a command.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="854"/>
        <source>give a command: check, lookup, chart, export, import or stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="858"/>
        <source>unknown command &apos;%1&apos;; the commands are check, lookup, chart, export, import and stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/toolio.cpp" line="49"/>
        <source>it holds more than %1 bytes (64 MiB), the most a text may have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/toolio.cpp" line="52"/>
        <source>it holds more than %1 bytes (64 MiB), the most a table may have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/toolio.cpp" line="79"/>
        <source>standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/toolio.cpp" line="91"/>
        <source>standard output could not be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::TargetStatsModel</name>
    <message>
        <location filename="../src/practice/window/targetmodel.cpp" line="55"/>
        <source>%1 (after Shift)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/targetmodel.cpp" line="76"/>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/targetmodel.cpp" line="78"/>
        <source>Chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/targetmodel.cpp" line="80"/>
        <source>Attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/targetmodel.cpp" line="82"/>
        <source>Misses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/targetmodel.cpp" line="84"/>
        <source>Median ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/targetmodel.cpp" line="86"/>
        <source>Confidence</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::cbkey</name>
    <message>
        <location filename="../src/controls/cbkey.cpp" line="72"/>
        <source>%1: %2</source>
        <extracomment>A pad key for a screen reader: its place, then the name it shows.</extracomment>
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
        <location filename="../src/window/layout.cpp" line="73"/>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="94"/>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="95"/>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="96"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="103"/>
        <source>Normal/Patter Define</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="108"/>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="108"/>
        <source>Define</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="120"/>
        <source>Define key paterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="123"/>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="132"/>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="245"/>
        <source>Select character to edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="249"/>
        <source>Chord grids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="271"/>
        <source>Copy to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="277"/>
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
    <message>
        <location filename="../src/window/drawspace.cpp" line="34"/>
        <source>key %1, row %2</source>
        <extracomment>Where a pad key sits, for a screen reader: its column, then its row.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/tableslots.cpp" line="18"/>
        <source>Slots %1–%2</source>
        <extracomment>A character list for a screen reader, by the slots it holds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
