<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>chordmap</name>
    <message>
        <location filename="../src/app/commandline.cpp" line="19"/>
        <source>Design, test and keep the table that maps the chords of a 16-key chord keyboard to characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="25"/>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="26"/>
        <source>A table file (.cbt) to open in place of the default table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="28"/>
        <source>[FILE]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="64"/>
        <source>%1: only one FILE can be opened, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/progresscommands.cpp" line="58"/>
        <source>the progress file %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/progresscommands.cpp" line="118"/>
        <source>the progress could not be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/progresscommands.cpp" line="121"/>
        <source>Answers written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/progresscommands.cpp" line="131"/>
        <location filename="../src/practice/core/progresscommands.cpp" line="135"/>
        <source>the progress export %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/progresscommands.cpp" line="144"/>
        <source>Answers added: %1, already there: %2, in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="110"/>
        <source>only one table FILE may be given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="115"/>
        <source>--text needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="120"/>
        <source>--target-cpm takes a whole number from 1 to 3000, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="124"/>
        <source>--review and --words cannot be used together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="133"/>
        <source>--export-progress and --import-progress need a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="136"/>
        <source>--export-reviews needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="140"/>
        <source>--stats, --export-progress, --import-progress and --export-reviews cannot be used together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="145"/>
        <source>--format takes text or json, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="152"/>
        <source>--hint-delay takes seconds from 0 to 60, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="177"/>
        <source>there is no data folder for the default table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="184"/>
        <source>the table %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="190"/>
        <source>the table %1 has no chord that types anything to practise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="201"/>
        <location filename="../src/practice/core/options.cpp" line="207"/>
        <source>the text %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="221"/>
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
        <location filename="../src/progress/progressfile.cpp" line="216"/>
        <source>it is not a progress file (no JSON document)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressfile.cpp" line="216"/>
        <source>it is not a progress file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/exportfile.cpp" line="200"/>
        <source>it is not a progress export (no JSON document)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/exportfile.cpp" line="200"/>
        <source>it is not a progress export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/strictjson.cpp" line="39"/>
        <source>its version is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/strictjson.cpp" line="43"/>
        <source>it was written by a newer version of chordmap-practice (format %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/exportfile.cpp" line="227"/>
        <source>the entry &quot;recent&quot; is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/exportfile.cpp" line="234"/>
        <location filename="../src/progress/exportfile.cpp" line="286"/>
        <source>the entry &quot;typed_instead&quot; is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/exportfile.cpp" line="265"/>
        <source>a session has no uid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/exportfile.cpp" line="277"/>
        <source>an answer has no uid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/exportfile.cpp" line="411"/>
        <location filename="../src/progress/exportfile.cpp" line="426"/>
        <source>The old progress file %1 could not be taken into the progress database: %2. It is kept as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressfile.cpp" line="240"/>
        <source>a transition names no target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/exportfile.cpp" line="319"/>
        <location filename="../src/progress/progressfile.cpp" line="259"/>
        <source>it is damaged: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressfile.cpp" line="275"/>
        <source>it is %1 bytes, more than the %2 bytes a progress file may have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/exportfile.cpp" line="404"/>
        <location filename="../src/progress/progressfile.cpp" line="288"/>
        <source>it is more than the %1 bytes a progress file may have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressfile.cpp" line="295"/>
        <source>it belongs to another table, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressfile.cpp" line="304"/>
        <source>the folder %1 could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/statsreport.cpp" line="138"/>
        <source>Table: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/statsreport.cpp" line="142"/>
        <source>Targets: %1, practised: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/statsreport.cpp" line="143"/>
        <source>name	slot	row	attempts	misses	median ms	confidence	due	typed instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/statsreport.cpp" line="155"/>
        <source>Sessions: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/statsreport.cpp" line="157"/>
        <source>%1 to %2: %3 answered, %4 missed, %5 characters per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/statspicture.cpp" line="59"/>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/statspicture.cpp" line="64"/>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/report.cpp" line="49"/>
        <source>slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/report.cpp" line="50"/>
        <source>%1 (slot %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/report.cpp" line="57"/>
        <source>branch and bound over the set of chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/report.cpp" line="59"/>
        <source>every set of %1 slots that may move, each by a branch and bound over the chords left to it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/report.cpp" line="65"/>
        <source>branch and bound slot by slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/report.cpp" line="100"/>
        <source>%1: %2 -&gt; %3, costs %4 ms per character, made good by the other moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/report.cpp" line="103"/>
        <source>%1: %2 -&gt; %3, saves %4 ms per character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/report.cpp" line="110"/>
        <source>cost before: %1 ms per character (%2 characters per minute)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/report.cpp" line="112"/>
        <source>cost after:  %1 ms per character (%2 characters per minute), %3 % less
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/report.cpp" line="115"/>
        <source>moves: none; the table is the best the search finds
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/report.cpp" line="117"/>
        <source>moves: %1 (at most %2)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/report.cpp" line="118"/>
        <source>moves: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/report.cpp" line="122"/>
        <source>rests on: %1 chords measured and %2 modelled, %3 transitions measured; %4; %5
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/report.cpp" line="126"/>
        <source>no times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/report.cpp" line="128"/>
        <source>search: exact (%1, %2 nodes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/report.cpp" line="129"/>
        <source>search: %1 stopped after %2 nodes; the result is the best found, not proven the best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/report.cpp" line="134"/>
        <source>, then annealing with transitions (%1 steps, seed %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/report.cpp" line="138"/>
        <source>, without transitions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/report.cpp" line="144"/>
        <source>untypable, left out of the cost: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/report.cpp" line="147"/>
        <source>note: nothing was measured; the result rests on the time model&apos;s defaults
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/report.cpp" line="149"/>
        <source>written: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/suggestion.cpp" line="34"/>
        <source>The table is the fastest the optimiser finds for you: %1 cpm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/suggestion.cpp" line="36"/>
        <source>With the suggested table: %1 cpm (now %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/suggestion.cpp" line="42"/>
        <source>(nothing measured yet: from the time model&apos;s defaults)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/timesfile.cpp" line="64"/>
        <source>the file goes on past %1 MiB; a times file is smaller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/timesfile.cpp" line="76"/>
        <source>give CHORD,MS or CHORD,CHORD,MS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/timesfile.cpp" line="84"/>
        <source>&apos;%1&apos; is not a chord: give 16 characters of 0 and 1, or key numbers 0 to 15 joined by + (0+5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/timesfile.cpp" line="90"/>
        <source>&apos;%1&apos; is the chord of no key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/timesfile.cpp" line="98"/>
        <source>&apos;%1&apos; is not a time in milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/timesfile.cpp" line="102"/>
        <source>the time %1 is negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/timesfile.cpp" line="111"/>
        <source>this transition was given already on line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimise/timesfile.cpp" line="112"/>
        <source>this chord was given already on line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/recenttables.cpp" line="59"/>
        <source>the folder of %1 could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/recenttables.cpp" line="98"/>
        <source>six common letters, Space and Enter: a first try</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/recenttables.cpp" line="100"/>
        <source>the 26 letters, small and with Shift capital, and Space, Enter, Del and Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/recenttables.cpp" line="102"/>
        <source>the digits and punctuation, the arrows and Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/reviewexport.cpp" line="81"/>
        <source>the review log could not be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/reviewexport.cpp" line="84"/>
        <source>nothing has been reviewed yet: %1 holds only the header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/reviewexport.cpp" line="88"/>
        <source>Reviews written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/sessionsummary.cpp" line="123"/>
        <source>Session ended before any prompt was answered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/sessionsummary.cpp" line="124"/>
        <source>Session ended before any prompt was answered, after 1 wrong key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/sessionsummary.cpp" line="126"/>
        <source>Session ended before any prompt was answered, after %1 wrong keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/sessionsummary.cpp" line="131"/>
        <source>1 prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/sessionsummary.cpp" line="131"/>
        <source>%1 prompts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/sessionsummary.cpp" line="132"/>
        <source>Session: %1, %2 right at the first keystroke (%3 %), %4 characters per minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/sessionsummary.cpp" line="139"/>
        <source>%1 (%2 ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/sessionsummary.cpp" line="141"/>
        <source>Slowest: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/sessionsummary.cpp" line="144"/>
        <source>%1 (once)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/sessionsummary.cpp" line="145"/>
        <source>%1 (%2 times)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/sessionsummary.cpp" line="146"/>
        <source>No prompt missed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/sessionsummary.cpp" line="147"/>
        <source>Most missed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/sessionsummary.cpp" line="150"/>
        <source>1 target was due for review.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/sessionsummary.cpp" line="151"/>
        <source>%1 targets were due for review.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/sessionsummary.cpp" line="152"/>
        <source>The next review is due %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/sessionsummary.cpp" line="155"/>
        <source>No review is planned yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/sessionsummary.cpp" line="157"/>
        <source>Unlocked: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/sessionsummary.cpp" line="159"/>
        <source>Nothing new unlocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/textdecode.cpp" line="72"/>
        <source>it holds NUL bytes, so it is no text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/textdecode.cpp" line="76"/>
        <source>it looks like %1 without a byte-order mark; save it as UTF-8, or with a byte-order mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/unlockreport.cpp" line="22"/>
        <location filename="../src/tabletool/import/keynames.cpp" line="368"/>
        <source>Shift+%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/unlockreport.cpp" line="41"/>
        <source>%n more tries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/unlockreport.cpp" line="43"/>
        <source>%n more right needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/unlockreport.cpp" line="45"/>
        <source>%1 % too slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/unlockreport.cpp" line="52"/>
        <source>Every target is unlocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/unlockreport.cpp" line="58"/>
        <source>Next: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/unlockreport.cpp" line="59"/>
        <source>Next: %1, after %n more right answers (%2 % of the last %3 must be right).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/unlockreport.cpp" line="70"/>
        <source>Next: %1, once these are known: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/unlockreport.cpp" line="72"/>
        <source>and %n more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressdb.cpp" line="94"/>
        <source>The progress database %1 may not be read or written (permission denied)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressdb.cpp" line="97"/>
        <source>The progress database %1 is not a database or is damaged (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressdb.cpp" line="100"/>
        <source>The progress database %1 was written by a newer version of chordmap-practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressdb.cpp" line="103"/>
        <source>The progress database %1 could not be written: the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressdb.cpp" line="105"/>
        <source>The progress database %1 could not be written: it or its disk is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressdb.cpp" line="108"/>
        <source>The progress database %1 was held by another program for too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressdb.cpp" line="112"/>
        <source>The progress database %1 could not be used: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/optimise.cpp" line="79"/>
        <source>times from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/optimise.cpp" line="97"/>
        <source>the progress in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/optimise.cpp" line="111"/>
        <source>the trainer&apos;s progress in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/optimise.cpp" line="121"/>
        <source>give --progress or --times, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/optimise.cpp" line="123"/>
        <source>give --transitions or --no-transitions, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/optimise.cpp" line="126"/>
        <source>--%1 needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/optimise.cpp" line="132"/>
        <source>only one input can read standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/optimise.cpp" line="137"/>
        <source>--moves takes a whole number of 0 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/optimise.cpp" line="142"/>
        <source>--seed takes a whole number of 0 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/optimise.cpp" line="145"/>
        <source>--max-keys is 1, 2, 3 or 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/optimise.cpp" line="147"/>
        <source>--keep needs at least one name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/optimise.cpp" line="170"/>
        <source>--keep: no slot of the table holds %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/optimise.cpp" line="173"/>
        <source>--unpin: no slot of the table holds %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/optimise.cpp" line="181"/>
        <source>English letter and pair frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/optimise.cpp" line="190"/>
        <source>the characters and pairs of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importcommand.cpp" line="67"/>
        <source>--from is zmk, qmk, kanata or vial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importcommand.cpp" line="74"/>
        <source>give --from zmk, qmk, kanata or vial, or a keymap ending in .keymap, .dtsi, .c, .def, .kbd or .vil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importcommand.cpp" line="95"/>
        <source>--layer is a layer number, 0 to 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importcommand.cpp" line="107"/>
        <source>%1: no chord of the 16 pad keys could be imported; nothing written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importcommand.cpp" line="116"/>
        <source>%1: %2 chords imported into slots 0 to %3; rows 3 and 2 repeat rows 1 and 0
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importcommand.cpp" line="197"/>
        <location filename="../src/tabletool/import/importtable.cpp" line="24"/>
        <source>key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importcommand.cpp" line="197"/>
        <location filename="../src/tabletool/import/importtable.cpp" line="24"/>
        <source>keys %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importcommand.cpp" line="207"/>
        <source>%1:%2: error: slot %3 (%4) types %5, but the keymap has no chord of these keys [missing]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importcommand.cpp" line="215"/>
        <source>%1:%2: error: slot %3 (%4) types %5 in row %6, but the keymap types %7 (%8) [types-something-else]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importcommand.cpp" line="222"/>
        <source>nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importcommand.cpp" line="226"/>
        <source>%1: error: %2 types %3 in the keymap, but no slot of %4 has this chord [extra]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importcommand.cpp" line="236"/>
        <source>%1: every chord matches %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/keynames.cpp" line="392"/>
        <location filename="../src/tabletool/import/keynames.cpp" line="401"/>
        <source>%1 after the Shift chord has no name in row 0, which Test always types with Shift held</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/keynames.cpp" line="395"/>
        <source>%1 has no name in row 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/keynames.cpp" line="412"/>
        <source>%1 has no name that Test types the same way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/qmkimport.cpp" line="453"/>
        <source>%1 names %2, which is no combo array of keys ending in COMBO_END; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/qmkimport.cpp" line="463"/>
        <source>%1, whose action is code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/qmkimport.cpp" line="481"/>
        <source>%1, which types a string or switches a layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/qmkimport.cpp" line="495"/>
        <source>%1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/qmkimport.cpp" line="516"/>
        <source>combos.def names keycodes, which need the layers of keymap.c to find their keys, and there is no keymap.c beside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/qmkimport.cpp" line="584"/>
        <source>no keymaps[] with LAYOUT layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/qmkimport.cpp" line="592"/>
        <source>a layer index that is no number; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/qmkimport.cpp" line="602"/>
        <source>a layer that is no LAYOUT macro; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/qmkimport.cpp" line="624"/>
        <source>the combo&apos;s key %1 is on no key of layer %2; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/qmkimport.cpp" line="627"/>
        <source>the combo&apos;s key %1 is on %2 keys of layer %3 (places %4), so its keys are not known; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/qmkkeycodes.cpp" line="41"/>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/qmkkeycodes.cpp" line="162"/>
        <source>no keycode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/qmkkeycodes.cpp" line="166"/>
        <location filename="../src/tabletool/import/qmkkeycodes.cpp" line="170"/>
        <source>not a keycode the table knows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/qmkkeycodes.cpp" line="67"/>
        <source>a keycode the table has no name for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/qmkkeycodes.cpp" line="78"/>
        <source>Shift with something that is no key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/qmkkeycodes.cpp" line="95"/>
        <source>a one-shot modifier the table has no name for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/qmkkeycodes.cpp" line="99"/>
        <source>more than one modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/qmkkeycodes.cpp" line="122"/>
        <source>no layer number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/qmkkeycodes.cpp" line="180"/>
        <source>a keycode function the table cannot hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/vialimport.cpp" line="189"/>
        <source>not valid JSON: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/vialimport.cpp" line="195"/>
        <source>no &quot;layout&quot; with layers of keycodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/vialimport.cpp" line="152"/>
        <source>combo %1 has %2 entries instead of four keycodes and an output; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/vialimport.cpp" line="167"/>
        <source>combo %1 has no keys; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/vialimport.cpp" line="125"/>
        <source>combo %1: %2 is on no key of layer %3; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/vialimport.cpp" line="129"/>
        <source>combo %1 is ambiguous: %2 is on %3 keys of layer %4 (places %5); left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/zmkimport.cpp" line="430"/>
        <source>%1 (a cell that is no binding)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/zmkimport.cpp" line="472"/>
        <source>the combo %1 has no binding; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/zmkimport.cpp" line="473"/>
        <source>the combo %1 has %2 bindings instead of one; left out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::Actions</name>
    <message>
        <location filename="../src/tabletool/import/qmkimport.cpp" line="224"/>
        <source>depends on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/qmkimport.cpp" line="293"/>
        <source>%1 (a modifier the table has no name for)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/qmkimport.cpp" line="301"/>
        <source>%1 of a layer that is no number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/qmkimport.cpp" line="327"/>
        <source>calls %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::Actions::Result</name>
    <message>
        <location filename="../src/tabletool/import/qmkimport.cpp" line="176"/>
        <source>process_record_user sends more than one key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::BindingReader</name>
    <message>
        <location filename="../src/tabletool/import/zmkimport.cpp" line="329"/>
        <source>a key with a modifier other than Shift (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/zmkimport.cpp" line="335"/>
        <source>no key name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/zmkimport.cpp" line="340"/>
        <source>a key the table has no name for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/zmkimport.cpp" line="345"/>
        <source>more than one key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/zmkimport.cpp" line="361"/>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/zmkimport.cpp" line="383"/>
        <source>a sticky key that is no modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/zmkimport.cpp" line="390"/>
        <source>no layer number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/zmkimport.cpp" line="398"/>
        <source>a behavior a table cannot hold</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::Builder</name>
    <message>
        <location filename="../src/tabletool/import/importtable.cpp" line="39"/>
        <source>there is no layer %1; the keymap has %2 layers, 0 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importtable.cpp" line="83"/>
        <source>%1 combos of other layers than %2 and the Shift layer, the first here, are no part of the table; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importtable.cpp" line="172"/>
        <source>a combo of no keys; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importtable.cpp" line="176"/>
        <source>a combo of %1 keys, but a chord has 1 to 16; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importtable.cpp" line="187"/>
        <source>a combo that names position %1 twice; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importtable.cpp" line="193"/>
        <source>a combo of positions outside the 16 pad keys (%1); left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importtable.cpp" line="204"/>
        <source>row 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importtable.cpp" line="204"/>
        <source>row 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importtable.cpp" line="206"/>
        <source>%1 for %2 (%3) cannot be read: %4; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importtable.cpp" line="211"/>
        <source>%1 switches to layer %2 for one chord, which is no Shift layer (most of what it types is not shifted); left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importtable.cpp" line="220"/>
        <source>%1: %2; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importtable.cpp" line="238"/>
        <source>line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importtable.cpp" line="240"/>
        <source>%1 types &quot;%2&quot; here but &quot;%3&quot; at %4; the first is kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importtable.cpp" line="252"/>
        <source>the base layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importtable.cpp" line="252"/>
        <source>the Shift layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/importtable.cpp" line="303"/>
        <source>%1 more chords than the table&apos;s 32 slots hold, from here on; left out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::CTokenizer</name>
    <message>
        <location filename="../src/tabletool/import/ctokens.cpp" line="133"/>
        <source>a comment opened here is never closed; the rest of the file is not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/ctokens.cpp" line="171"/>
        <source>a string is not closed on its line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/ctokens.cpp" line="172"/>
        <source>a character constant is not closed on its line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::Chart</name>
    <message>
        <location filename="../src/tabletool/chart.cpp" line="57"/>
        <source>Chord table chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartoptions.cpp" line="11"/>
        <source>Chord table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chart.cpp" line="113"/>
        <source>%1: a chart file must end in .svg, .pdf or .png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chart.cpp" line="121"/>
        <source>charts need a QGuiApplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chart.cpp" line="142"/>
        <source>%1: the chart could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chart.cpp" line="152"/>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="118"/>
        <source>Plain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="119"/>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="120"/>
        <source>Num</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="121"/>
        <source>Test with Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="131"/>
        <source>name row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="219"/>
        <source>small number: the key&apos;s number, 0ጕ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="220"/>
        <source>name on a grey bar: the chord of the two keys it joins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="222"/>
        <source>name on a blue badge: the chord of the four keys around it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="265"/>
        <source>not on pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="272"/>
        <source>unused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="277"/>
        <source>duplicate of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="281"/>
        <source>no chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="284"/>
        <source>bad pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="339"/>
        <source>Chords the pad cannot show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="342"/>
        <source>%1, by slot and their keys&apos; numbers; their cards above hold the names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="348"/>
        <source>None: every chord of this table is on the pads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="356"/>
        <source>slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="368"/>
        <source>names cut short on their cards, in full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="370"/>
        <source>; left out for want of room: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="373"/>
        <source>Long names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="377"/>
        <source>slot %1, row %2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="398"/>
        <source>Test types row 1, or row 0 while Shift is lit. Marked slots are never typed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="412"/>
        <source>%1 slots typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="415"/>
        <source>%1 never typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="417"/>
        <source>%1 unused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="443"/>
        <source>Slots 0ጱ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/chartpaint.cpp" line="444"/>
        <source>black squares are the keys of each chord; its names follow by row, 3 to 0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::Check</name>
    <message>
        <location filename="../src/tabletool/findingsreport.cpp" line="49"/>
        <source>%1 error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findingsreport.cpp" line="50"/>
        <source>%1 errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findingsreport.cpp" line="53"/>
        <source>%1 warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findingsreport.cpp" line="54"/>
        <source>%1 warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findingsreport.cpp" line="57"/>
        <source>%1 info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findingsreport.cpp" line="59"/>
        <source>no findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/findingsreport.cpp" line="61"/>
        <source>%1: %2 slots, %3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="137"/>
        <source>the file starts with a byte-order mark; Save drops it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="141"/>
        <source>the file is %1 text with a byte-order mark; Save writes UTF-8 without one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="154"/>
        <source>the file has %1 pattern line%2 of 32; Load gives %3 the chord of no key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="164"/>
        <source>there is no %1 line, so every line is read as a chord and Load keeps the names the window already had</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="173"/>
        <source>Save drops %1, the chords of %2: the window has slots 0 to 31 only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="185"/>
        <source>Save drops %1 after the name line of slot 31; Load never reads it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="188"/>
        <source>Save drops %1 after the name line of slot 31; Load never reads them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="197"/>
        <source>the file ends before the name line of %1; the window shows no names there and Save writes empty name lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="233"/>
        <location filename="../src/tabletool/checker.cpp" line="250"/>
        <source>bytes that are not UTF-8 become the replacement character U+FFFD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="237"/>
        <source>its CR LF line end becomes LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="239"/>
        <source>its CR line end becomes LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="241"/>
        <source>it gets the line end that the last line lacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="255"/>
        <source>their CR LF line ends become LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="257"/>
        <source>their CR line ends become LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="304"/>
        <source>every line it keeps but the last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="306"/>
        <source>every line it keeps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="309"/>
        <source>every line but the last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="310"/>
        <source>every line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="312"/>
        <source>Save rewrites %1 (%2 lines): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="325"/>
        <source>Save rewrites %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="342"/>
        <location filename="../src/tabletool/checker.cpp" line="356"/>
        <location filename="../src/tabletool/checker.cpp" line="435"/>
        <source>it becomes %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="345"/>
        <source>the chord line of slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="370"/>
        <source>the name line of slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="386"/>
        <source>the name line of slot %1 has %2 fields, but a name line has four (rows 3, 2, 1 and 0); field 5 %3 and any after it are read into row 0, which becomes %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="420"/>
        <source>the white space around %1 in row %2 is trimmed, as the window shows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="428"/>
        <source>it gets %1 more TAB%2, since Save always writes four fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="449"/>
        <source>slot %1 has the same chord as slot %2 (%3); the window never types or shows slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="460"/>
        <source>slot %1 has names but the chord of no key; the keyboard can never type it and the pad never shows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="468"/>
        <source>the chord %1 of slot %2 is not 16 characters of 0 and 1; it never matches the pad, so the window never types or shows slot %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="506"/>
        <source>Test types only %1, the first character of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="509"/>
        <source>Test types only %1, the key of %2, the first character of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="514"/>
        <source>%1 in row %2 of slot %3 (%4): it is no special name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="519"/>
        <source>; did you mean %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="535"/>
        <source>Test does nothing with %1 in row %2 of slot %3 (%4): it is no special name and its first character has no key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="543"/>
        <source>the chord of slot %1 (%2) is neither one key, nor two neighbouring keys, nor a 2 x 2 block; the pad never shows its names, only the slot&apos;s grid does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="591"/>
        <source>slot %1 shows %2 in row %3 and types %4 in row %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="596"/>
        <source>1 slot shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="597"/>
        <source>%1 slots show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="601"/>
        <source>%1 on the pad (rows 3 and 2) other names than Test, the trainer and the exports type (rows 1 and 0); %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/checker.cpp" line="617"/>
        <source>the name %1 in row %2 of slot %3 starts with %4: a spreadsheet that opens the table as CSV runs it as a formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwarefindings.cpp" line="86"/>
        <source>the chord of slot %1 (%2) lies inside the chord%5 of %3; %4 waits for the timeout before it types slot %1, and may type it when a longer chord is meant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwaretable.cpp" line="76"/>
        <source>; ZMK up to v0.2.1 needs CONFIG_ZMK_COMBO_MAX_KEYS_PER_COMBO set to %1 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwaretable.cpp" line="94"/>
        <source>pad key %1 is in %2 combo nodes of the ZMK export (one per chord and layer), more than the %3 per key position that ZMK up to v0.2.1 keeps (CONFIG_ZMK_COMBO_MAX_COMBOS_PER_KEY); those releases leave the others out, so set it to %2 or more there; later releases have no such limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwaretable.cpp" line="106"/>
        <source>the ZMK export binds it to &amp;to 0 on the Shift layer, which types nothing and ends the Shift layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwaretable.cpp" line="110"/>
        <source>the ZMK export binds it to &amp;none, so that its keys do not type on their own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwaretable.cpp" line="116"/>
        <source>the QMK export gives the key a keycode that sends nothing and uses Shift up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwaretable.cpp" line="119"/>
        <source>the QMK export gives it a combo that sends nothing and uses Shift up, so that its keys do not type on their own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwaretable.cpp" line="126"/>
        <source>the kanata export gives it an XX chord, so that its keys do not type on their own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwaretable.cpp" line="132"/>
        <source>give it a combo of KC_NO in Vial, or its keys type on their own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwaretable.cpp" line="138"/>
        <source>; QMK needs #define EXTRA_LONG_COMBOS in config.h, which the exported file lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwaretable.cpp" line="144"/>
        <source>; Vial&apos;s combos hold %1 keys at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwarefindings.cpp" line="121"/>
        <source>the chord of slot %1 has %2 keys, more than the %3 of a %4 combo%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwarefindings.cpp" line="108"/>
        <source>the chord of slot %1 is the single key %2; a %3 combo needs two keys or more, so give the key this binding in the keymap instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwarefindings.cpp" line="161"/>
        <source>types nothing on the keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwarefindings.cpp" line="163"/>
        <source>types nothing on the keyboard unless after Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwarefindings.cpp" line="166"/>
        <source>types nothing after Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwarefindings.cpp" line="169"/>
        <source>the chord of slot %1 (%2) %3; %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwarefindings.cpp" line="180"/>
        <source>Test types it with Option held, which a US layout has no key for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwarefindings.cpp" line="184"/>
        <source>no key of a US layout types it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwarefindings.cpp" line="189"/>
        <source>%1 in row %2 of slot %3 is left out of the %4 export: %5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::DrillView</name>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="62"/>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="63"/>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="64"/>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="65"/>
        <source>Speed and accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="66"/>
        <source>Session summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="67"/>
        <source>Show &amp;hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="93"/>
        <source>Show hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="94"/>
        <source>Shows the chord of the prompt (Alt+H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="98"/>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="99"/>
        <source>at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="100"/>
        <source>Hint delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/drillview.cpp" line="103"/>
        <source>Hint &amp;after</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::DtParser</name>
    <message>
        <location filename="../src/tabletool/import/zmkimport.cpp" line="76"/>
        <source>a &quot;}&quot; that closes nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/zmkimport.cpp" line="79"/>
        <location filename="../src/tabletool/import/zmkimport.cpp" line="179"/>
        <location filename="../src/tabletool/import/zmkimport.cpp" line="218"/>
        <source>devicetree text not understood here; skipped to the next &quot;;&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/zmkimport.cpp" line="150"/>
        <source>nodes nested more than %1 deep; the rest is not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/zmkimport.cpp" line="214"/>
        <source>the property %1 has no closing &quot;;&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/zmkimport.cpp" line="224"/>
        <source>the node opened here is never closed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::Firmware</name>
    <message>
        <location filename="../src/tabletool/firmwaretable.cpp" line="244"/>
        <source>--positions needs 16 entries, one per pad key, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwaretable.cpp" line="70"/>
        <source>--positions: &apos;%1&apos; is no kanata key name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwaretable.cpp" line="59"/>
        <source>--positions: &apos;%1&apos; is no place 0 to 15 of the layout macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwaretable.cpp" line="50"/>
        <source>--positions: &apos;%1&apos; is no key position number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/firmwaretable.cpp" line="256"/>
        <source>--positions names %1 twice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::FirstRunPage</name>
    <message>
        <location filename="../src/practice/window/firstrunpage.cpp" line="20"/>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/firstrunpage.cpp" line="21"/>
        <source>&amp;Open a table…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/firstrunpage.cpp" line="23"/>
        <source>Choose a chord table to practise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/firstrunpage.cpp" line="29"/>
        <source>The trainer drills the chords of a chord table, a .cbt file that says which chord types which character (rows 1 and 0 of each slot, as Test in chordmap types them). Open a table of your own, or start with an example that comes with the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/firstrunpage.cpp" line="39"/>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/firstrunpage.cpp" line="40"/>
        <location filename="../src/practice/window/firstrunpage.cpp" line="41"/>
        <source>Opens a table file (Ctrl+O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/firstrunpage.cpp" line="44"/>
        <source>Examples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/firstrunpage.cpp" line="47"/>
        <source>Recent tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/firstrunpage.cpp" line="96"/>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/firstrunpage.cpp" line="103"/>
        <source>%1 (in %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::GridStrip</name>
    <message>
        <location filename="../src/pad/gridsquare.cpp" line="51"/>
        <source>Slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/pad/gridsquare.cpp" line="92"/>
        <source>no keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/pad/gridsquare.cpp" line="93"/>
        <source>keys %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::HintPad</name>
    <message>
        <location filename="../src/practice/window/hintpad.cpp" line="15"/>
        <source>Chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/hintpad.cpp" line="59"/>
        <source>key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/hintpad.cpp" line="60"/>
        <source>keys %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::HintView</name>
    <message>
        <location filename="../src/practice/window/hintview.cpp" line="16"/>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/hintview.cpp" line="17"/>
        <source>Shift hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/hintview.cpp" line="19"/>
        <source>Shift chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/hintview.cpp" line="48"/>
        <source>Shift (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/hintview.cpp" line="49"/>
        <location filename="../src/practice/window/hintview.cpp" line="51"/>
        <source>Shift, then %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/hintview.cpp" line="49"/>
        <source>then %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/hintview.cpp" line="52"/>
        <source>Shift (%1), then %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::Import</name>
    <message>
        <location filename="../src/tabletool/exchangeshared.cpp" line="29"/>
        <source>key %1 does not exist; keys are 0 to 15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangeshared.cpp" line="37"/>
        <source>key %1 is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangeshared.cpp" line="67"/>
        <source>%1 has %2 characters instead of 16; spreadsheets drop leading zeros, so give the chord as keys instead and leave chord empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangeshared.cpp" line="75"/>
        <source>%1 is not a chord: a chord is 16 characters, each 0 or 1 (or give keys instead)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangeshared.cpp" line="85"/>
        <source>no keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangeshared.cpp" line="88"/>
        <source>keys %1 do not match chord %2, which has %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangeshared.cpp" line="102"/>
        <source>the name is not valid Unicode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangeshared.cpp" line="107"/>
        <source>a name cannot hold a line end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangeshared.cpp" line="113"/>
        <source>a name in row %1 cannot hold a TAB; only row 0 can</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangeshared.cpp" line="155"/>
        <source>a table has 32 slots, 0 to 31, each given once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangeshared.cpp" line="172"/>
        <source>slot %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangeshared.cpp" line="176"/>
        <source>slots %1 and %2 more are missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangeshared.cpp" line="179"/>
        <source>slots %1 are missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangejson.cpp" line="136"/>
        <source>unknown field; a slot has slot, chord, keys and names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangejson.cpp" line="145"/>
        <source>a chord is a string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangejson.cpp" line="154"/>
        <source>keys are an array of key numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangejson.cpp" line="163"/>
        <source>keys are whole numbers from 0 to 15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangejson.cpp" line="178"/>
        <source>names are an object with the rows &quot;3&quot;, &quot;2&quot;, &quot;1&quot; and &quot;0&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangejson.cpp" line="190"/>
        <source>unknown name row; rows are &quot;3&quot;, &quot;2&quot;, &quot;1&quot; and &quot;0&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangejson.cpp" line="197"/>
        <source>a name is a string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangejson.cpp" line="213"/>
        <location filename="../src/tabletool/jsonscan.cpp" line="277"/>
        <source>top level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangejson.cpp" line="214"/>
        <source>expected an object with format, version and slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangejson.cpp" line="220"/>
        <source>unknown field; the top level has format, version and slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangejson.cpp" line="225"/>
        <source>field format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangejson.cpp" line="226"/>
        <source>expected &quot;%1&quot;; this is not a chordmap table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangejson.cpp" line="231"/>
        <source>field version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangejson.cpp" line="232"/>
        <source>expected %1, the version this program reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangejson.cpp" line="238"/>
        <location filename="../src/tabletool/exchangejson.cpp" line="242"/>
        <location filename="../src/tabletool/exchangejson.cpp" line="292"/>
        <source>field slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangejson.cpp" line="239"/>
        <source>expected an array of slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangejson.cpp" line="243"/>
        <source>%1 slots given; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangejson.cpp" line="265"/>
        <source>expected a slot object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangejson.cpp" line="270"/>
        <location filename="../src/tabletool/exchangejson.cpp" line="275"/>
        <source>, field slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangejson.cpp" line="271"/>
        <source>expected a slot number from 0 to 31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangejson.cpp" line="276"/>
        <source>given twice, in %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangecsv.cpp" line="244"/>
        <location filename="../src/tabletool/exchangejson.cpp" line="293"/>
        <source>%1 (%2 slots given); %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangecsv.cpp" line="145"/>
        <source>the quoted field is never closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangecsv.cpp" line="165"/>
        <source>text after the closing quote; a quote inside a quoted field is written twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangecsv.cpp" line="175"/>
        <source>a quote in a field that does not start with one; quote the whole field and write the quote twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangecsv.cpp" line="209"/>
        <source>%1 is not a list of keys like 0+5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangecsv.cpp" line="265"/>
        <source>the header %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangecsv.cpp" line="272"/>
        <source>the header must be %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangecsv.cpp" line="230"/>
        <source>a 33rd slot; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangecsv.cpp" line="281"/>
        <source>%1 fields; each slot has 7: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangecsv.cpp" line="292"/>
        <source>the text is not valid UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangecsv.cpp" line="310"/>
        <source>%1 is not a slot number from 0 to 31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangecsv.cpp" line="317"/>
        <source>slot %1 is given twice, first on line %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/exchangejson.cpp" line="357"/>
        <source>not valid JSON at offset %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/jsonscan.cpp" line="117"/>
        <source>more than %1 JSON values; a table has fewer than a thousand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/jsonscan.cpp" line="155"/>
        <source>given twice; each field may be given once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/jsonscan.cpp" line="189"/>
        <source>a raw control character U+%1 in a string; JSON writes it escaped, as \u%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/firmwareimport.cpp" line="55"/>
        <source>%1: warning: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/firmwareimport.cpp" line="60"/>
        <source>%1: %2 more findings not shown
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::KeyHeatMap</name>
    <message>
        <location filename="../src/practice/window/heatmap.cpp" line="41"/>
        <source>key %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::Lookup</name>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="35"/>
        <source>chord %1 (not 16 characters of 0 and 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="39"/>
        <source>the chord of no key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="58"/>
        <source>row 3 (pad)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="60"/>
        <source>row 2 (pad, Shift)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="62"/>
        <source>row 1 (plain)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="64"/>
        <source>row 0 (Shift)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="70"/>
        <source>Test types it with Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="71"/>
        <source>Test types it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="78"/>
        <source>never typed or shown: slot %1 has the same chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="82"/>
        <source>never typed: the slot has the chord of no key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="85"/>
        <source>never typed or shown: the chord is not a pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="154"/>
        <source>: no slot holds this name
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="176"/>
        <source>no slot from 0 to 31 has this chord
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/lookup.cpp" line="191"/>
        <source>no slot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::MenuBar1</name>
    <message>
        <location filename="../src/app/menubar1.cpp" line="22"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/menubar1.cpp" line="26"/>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/menubar1.cpp" line="33"/>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/menubar1.cpp" line="35"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/menubar1.cpp" line="37"/>
        <source>Save Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/menubar1.cpp" line="44"/>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/menubar1.cpp" line="57"/>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/menubar1.cpp" line="57"/>
        <source>Undo the last change to the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/menubar1.cpp" line="59"/>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/menubar1.cpp" line="59"/>
        <source>Redo the change last undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/menubar1.cpp" line="63"/>
        <source>&amp;Copy slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/menubar1.cpp" line="64"/>
        <source>Copy the selected slot&apos;s chord and names to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/menubar1.cpp" line="67"/>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/menubar1.cpp" line="67"/>
        <source>Copy the selected slot to the clipboard, then clear it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/menubar1.cpp" line="69"/>
        <source>&amp;Paste slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/menubar1.cpp" line="70"/>
        <source>Store the chord and names on the clipboard into the selected slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/menubar1.cpp" line="72"/>
        <source>&amp;Swap with…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/menubar1.cpp" line="73"/>
        <source>Swap the selected slot&apos;s chord and names with another slot&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/menubar1.cpp" line="75"/>
        <source>Su&amp;ggest chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/menubar1.cpp" line="76"/>
        <source>Light the pad with the easiest free chord; again for the next one</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::Parser</name>
    <message>
        <location filename="../src/practice/core/options.cpp" line="31"/>
        <source>Shows this help and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="32"/>
        <source>Shows the version and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="34"/>
        <source>Orders the targets, and takes the words, by this text file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="35"/>
        <location filename="../src/practice/core/options.cpp" line="57"/>
        <location filename="../src/practice/core/options.cpp" line="61"/>
        <location filename="../src/practice/core/options.cpp" line="66"/>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="38"/>
        <source>The speed to reach, in characters per minute (default %1); the target starts at %2 and rises towards it as targets unlock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="42"/>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="44"/>
        <source>Reviews the targets that are due, spread over days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="45"/>
        <source>Practises whole words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="47"/>
        <source>Prints the statistics of the table and exits; needs no display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="49"/>
        <source>With --stats: text (the default) or json.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="49"/>
        <source>FORMAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="51"/>
        <source>Seconds before the chord is shown as a hint (default 1.5).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="52"/>
        <source>SECONDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="55"/>
        <source>Writes the progress of the table (of every table without one) to this JSON file and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="60"/>
        <source>Merges the progress in this JSON file (from --export-progress) and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="64"/>
        <source>Writes the review log of the table (of every table without one) to this CSV file, as the FSRS optimizer reads it (revlog.csv), and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="70"/>
        <source>Learn the chords of a chord table with drills, reviews and statistics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/core/options.cpp" line="72"/>
        <source>The table file (.cbt); the default table without one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/kanataimport.cpp" line="106"/>
        <source>a comment opened here is never closed; the rest of the file is not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/kanataimport.cpp" line="117"/>
        <source>lists nested more than %1 deep; the rest is not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/kanataimport.cpp" line="131"/>
        <source>a &quot;)&quot; that closes nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/kanataimport.cpp" line="147"/>
        <source>a string opened here is never closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/kanataimport.cpp" line="78"/>
        <source>the list opened here is never closed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::PracticeWindow</name>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="45"/>
        <source>Learn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="47"/>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="49"/>
        <source>Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="95"/>
        <source>Shift+%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="101"/>
        <source>%1, after Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="122"/>
        <source>&amp;Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="123"/>
        <source>&amp;Recent tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="124"/>
        <source>&amp;End session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="130"/>
        <source>End session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="131"/>
        <source>Records this session, saves the progress and sums it up (Alt+E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="132"/>
        <location filename="../src/practice/window/practicewindow.cpp" line="173"/>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="133"/>
        <source>Opens another table (Ctrl+O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="134"/>
        <location filename="../src/practice/window/practicewindow.cpp" line="329"/>
        <source>Recent tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="135"/>
        <source>Opens a table opened lately (Alt+R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="300"/>
        <source>Open a table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="301"/>
        <source>Chord tables (*.cbt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="302"/>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="347"/>
        <source>%1 (in %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="352"/>
        <source>No table opened yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="367"/>
        <source>The progress is saved again in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="377"/>
        <source>This table has nothing to teach letters with: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="379"/>
        <source>Words longer than %1 characters are left out of the drill: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="413"/>
        <source>1 target is due for review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="414"/>
        <source>%1 targets are due for review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="458"/>
        <source>✗ Wrong: you typed %1 for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="471"/>
        <source>✓ Right after a miss: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="472"/>
        <source>✓ Right: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="542"/>
        <source>%1, next: %2; then %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="719"/>
        <source>Answers that could not be saved to the progress database %1: %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="726"/>
        <source>Progress not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="728"/>
        <source>Try again, or close and lose them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="150"/>
        <source>Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="151"/>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="168"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="178"/>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="183"/>
        <source>Previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="246"/>
        <source>chordmap has no default table yet (it would be %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="261"/>
        <source>chordmap-practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="361"/>
        <source>%1 – %2 – chordmap-practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="416"/>
        <source>Type what is shown above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="479"/>
        <source>New target: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="483"/>
        <source>Word done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="486"/>
        <source>next: %1 again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="487"/>
        <source>next: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="518"/>
        <source>Nothing is due now. The next review is due %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="520"/>
        <source>Nothing is due now, and no review is planned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="522"/>
        <source>There is nothing to type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="587"/>
        <source>%1 characters per minute · %2 % right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/practicewindow.cpp" line="591"/>
        <source>%1 of %2 targets unlocked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::Preprocessor</name>
    <message>
        <location filename="../src/tabletool/import/ctokens.cpp" line="303"/>
        <source>this #if has no #endif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/ctokens.cpp" line="337"/>
        <source>#%1 without #if</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/ctokens.cpp" line="350"/>
        <source>#endif without #if</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/ctokens.cpp" line="367"/>
        <source>#define without a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/ctokens.cpp" line="384"/>
        <source>the parameters of #define %1 are not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/ctokens.cpp" line="418"/>
        <source>#include &quot;%1&quot; is not read: the input has no folder to read it from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/ctokens.cpp" line="427"/>
        <location filename="../src/tabletool/import/ctokens.cpp" line="437"/>
        <source>#include &quot;%1&quot; names a file outside the input&apos;s folder; not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/ctokens.cpp" line="432"/>
        <source>#include &quot;%1&quot;: no such file beside the input; left alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/ctokens.cpp" line="441"/>
        <source>#include &quot;%1&quot; includes a file that is already being read (an include loop); not read again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/ctokens.cpp" line="447"/>
        <source>#include &quot;%1&quot; is nested more than %2 deep; not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/ctokens.cpp" line="454"/>
        <source>#include &quot;%1&quot;: more than %2 files; not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/ctokens.cpp" line="460"/>
        <source>#include &quot;%1&quot; cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/ctokens.cpp" line="741"/>
        <source>the macros make more than %1 tokens by here; the rest is not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/ctokens.cpp" line="781"/>
        <source>this #if is not understood; taken as false</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::Preprocessor::Expansion</name>
    <message>
        <location filename="../src/tabletool/import/ctokens.cpp" line="500"/>
        <source>the #define chain of %1 is deeper than %2; not expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/ctokens.cpp" line="518"/>
        <source>the arguments of %1 are not closed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::PressKey</name>
    <message>
        <location filename="../src/platform/presskey.cpp" line="81"/>
        <source>No focused widget to receive the key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/presskey.cpp" line="115"/>
        <source>Unknown key code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/presskey.cpp" line="119"/>
        <source>Invalid character code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/presskey.cpp" line="157"/>
        <source>The key could not be delivered</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::ProgressDatabase</name>
    <message>
        <location filename="../src/progress/progressdb.cpp" line="140"/>
        <source>its version, %1, is none that chordmap-practice writes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressdb.cpp" line="145"/>
        <source>It was left as it is, and nothing is saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressdb.cpp" line="175"/>
        <source>The progress database %1 is of an older version; start chordmap-practice once to bring it up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressdb.cpp" line="197"/>
        <source>The folder %1 of the progress database could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressdb.cpp" line="207"/>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressdb.cpp" line="213"/>
        <location filename="../src/progress/progressdb.cpp" line="227"/>
        <source>It was left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressdb.cpp" line="280"/>
        <source>It could not be moved aside, so nothing is saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressdb.cpp" line="288"/>
        <source>It was kept as %1, and a fresh one was started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressdb.cpp" line="389"/>
        <source>A value in the progress database %1 was out of range and was read as the nearest value in range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressdb.cpp" line="392"/>
        <source>%1 values in the progress database %2 were out of range and were read as the nearest values in range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::ProgressStore</name>
    <message>
        <location filename="../src/progress/progressstore.cpp" line="122"/>
        <source>Practice goes on, and the answers are kept until they can be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressstore.cpp" line="237"/>
        <source>%1. The answer not saved yet is kept, and saving is tried again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressstore.cpp" line="238"/>
        <source>%1. The %2 answers not saved yet are kept, and saving is tried again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::Reader</name>
    <message>
        <location filename="../src/progress/exportfile.cpp" line="85"/>
        <location filename="../src/progress/progressfile.cpp" line="81"/>
        <source>the entry &quot;%1&quot; is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/exportfile.cpp" line="107"/>
        <source>the entry &quot;%1&quot; is not a time</source>
        <comment>in a progress export</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/exportfile.cpp" line="122"/>
        <source>an entry is not an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressfile.cpp" line="91"/>
        <source>the entry &quot;%1&quot; is not a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressfile.cpp" line="102"/>
        <source>the entry &quot;%1&quot; holds a bad time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressfile.cpp" line="112"/>
        <source>a target is not an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressfile.cpp" line="127"/>
        <source>the entry &quot;recent&quot; is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressfile.cpp" line="137"/>
        <source>the entry &quot;typed_instead&quot; is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressfile.cpp" line="155"/>
        <source>a target&apos;s figures do not fit together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/kanataimport.cpp" line="210"/>
        <source>(include %1) is not read; its definitions are left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/kanataimport.cpp" line="214"/>
        <source>&quot;%1&quot; outside any list; skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/kanataimport.cpp" line="245"/>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/kanataimport.cpp" line="269"/>
        <source>aliases that refer to each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/kanataimport.cpp" line="282"/>
        <source>no defalias of that name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/kanataimport.cpp" line="289"/>
        <location filename="../src/tabletool/import/kanataimport.cpp" line="312"/>
        <source>an action the table cannot hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/kanataimport.cpp" line="300"/>
        <source>no deflayer of that name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/kanataimport.cpp" line="307"/>
        <source>a one-shot of something other than a modifier or a layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/kanataimport.cpp" line="320"/>
        <source>deflayer %1 has %2 keys, defsrc has %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/kanataimport.cpp" line="342"/>
        <source>deflayer %1 sends keys to the chord group %2, which no defchords defines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/kanataimport.cpp" line="365"/>
        <source>the chord %1 of group %2 uses a key that layer %3 does not send to it; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/kanataimport.cpp" line="399"/>
        <source>a chord&apos;s keys are not a list; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/kanataimport.cpp" line="403"/>
        <source>the chord %1 is disabled on every layer; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/kanataimport.cpp" line="409"/>
        <source>defchordsv2 takes its chords in fives (keys, action, timeout, release behaviour, disabled layers); the last is incomplete and left out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::SessionChart</name>
    <message>
        <location filename="../src/practice/window/sessionchart.cpp" line="29"/>
        <source>Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/sessionchart.cpp" line="37"/>
        <location filename="../src/practice/window/sessionchart.cpp" line="99"/>
        <source>No sessions yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/sessionchart.cpp" line="41"/>
        <source>1 session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/sessionchart.cpp" line="41"/>
        <source>%1 sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/sessionchart.cpp" line="42"/>
        <source>%1; the last: %2 characters per minute, %3 % right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/sessionchart.cpp" line="71"/>
        <source>characters per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/sessionchart.cpp" line="74"/>
        <source>accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/sessionchart.cpp" line="93"/>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::Stats</name>
    <message>
        <location filename="../src/tabletool/layoutstats.cpp" line="219"/>
        <source>note: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/layoutstats.cpp" line="220"/>
        <source>keys per character: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/layoutstats.cpp" line="222"/>
        <source>characters by keys: 1: %1, 2: %2, 3: %3, 4 or more: %4
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/layoutstats.cpp" line="225"/>
        <source>contained chords: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/layoutstats.cpp" line="227"/>
        <source>mean changed keys: %1
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::StatsView</name>
    <message>
        <location filename="../src/practice/window/statsview.cpp" line="35"/>
        <source>%1 typed as %2 (once)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/statsview.cpp" line="36"/>
        <source>%1 typed as %2 (%3 times)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/statsview.cpp" line="42"/>
        <source>Misses per key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/statsview.cpp" line="43"/>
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
        <source>Sessions in this mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/statsview.cpp" line="69"/>
        <location filename="../src/practice/window/statsview.cpp" line="71"/>
        <source>A faster table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/statsview.cpp" line="99"/>
        <source>No misses yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::StrictJsonReader</name>
    <message>
        <location filename="../src/progress/strictjson.cpp" line="61"/>
        <source>the entry &quot;%1&quot; is missing or of the wrong type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/strictjson.cpp" line="70"/>
        <source>the entry &quot;%1&quot; is out of range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::TableEdits</name>
    <message>
        <location filename="../src/window/tableedits.cpp" line="88"/>
        <source>Set</source>
        <extracomment>Undo/redo text: a chord stored with Set.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/tableedits.cpp" line="97"/>
        <source>Typing</source>
        <extracomment>Undo/redo text: a name typed into a cell.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/tableedits.cpp" line="120"/>
        <source>Paste slot</source>
        <extracomment>Undo/redo text: a slot pasted from the clipboard.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/tableedits.cpp" line="127"/>
        <source>Cut</source>
        <extracomment>Undo/redo text: a slot cut to the clipboard.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/tableedits.cpp" line="134"/>
        <source>Swap</source>
        <extracomment>Undo/redo text: two slots swapped.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::TableFiles</name>
    <message>
        <location filename="../src/table/files.cpp" line="39"/>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="40"/>
        <source> (%1 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="44"/>
        <source>the file is %1, but a text file may be at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="47"/>
        <source>the file is %1, but a table file may be at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="68"/>
        <source>the file could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="78"/>
        <source>the file is larger than %1, the most a text file may be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="80"/>
        <source>the file is larger than %1, the most a table file may be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="91"/>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="92"/>
        <source>a named pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="93"/>
        <source>a character device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="94"/>
        <source>a block device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="95"/>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="96"/>
        <source>a special file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="97"/>
        <source>not a regular file but %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="111"/>
        <source>symbolic link loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="117"/>
        <source>broken symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="154"/>
        <source>the new file is in place but could not be flushed to disk: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="187"/>
        <location filename="../src/table/files.cpp" line="194"/>
        <source>the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="192"/>
        <location filename="../src/table/files.cpp" line="404"/>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="217"/>
        <location filename="../src/table/files.cpp" line="232"/>
        <location filename="../src/table/files.cpp" line="336"/>
        <source>the file could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="390"/>
        <source>the file could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/files.cpp" line="399"/>
        <source>broken symbolic link or symbolic link loop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::TableTool</name>
    <message>
        <location filename="../src/tabletool/commands/runner.cpp" line="66"/>
        <source>The command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/runner.cpp" line="96"/>
        <source>unknown option &apos;%1%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/runner.cpp" line="184"/>
        <source>%1 needs a %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/runner.cpp" line="188"/>
        <source>%1 takes one %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/runner.cpp" line="59"/>
        <source>Shows this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/runner.cpp" line="61"/>
        <source>Shows the version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/command.h" line="100"/>
        <source>The table file (.cbt); - reads standard input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/runner.cpp" line="168"/>
        <source>text (the default) or json: one JSON document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="32"/>
        <source>Reports every finding about a table file, one per line as FILE:LINE: SEVERITY: MESSAGE [KIND]. Exits with 1 when there is an error or a warning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="90"/>
        <source>Prints nothing; only the exit status tells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="93"/>
        <source>Adds what zmk, qmk, kanata or vial does badly with the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="97"/>
        <source>Ends the text form with a line that counts the findings, also when there are none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/runner.cpp" line="198"/>
        <source>--format is text or json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/runner.cpp" line="209"/>
        <source>FILE is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/check.cpp" line="30"/>
        <source>--against needs a keymap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/check.cpp" line="32"/>
        <source>FILE and --against cannot both read standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/check.cpp" line="62"/>
        <source>--from, --positions and --layer go with --against</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/check.cpp" line="68"/>
        <source>--firmware is zmk, qmk, kanata or vial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="37"/>
        <source>Prints every slot and row that holds each NAME, with its chord, and whether Test types it. With --chord, prints the slot that a chord types and the slots it shadows. Exits with 1 when a NAME or the chord matches nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="123"/>
        <source>A chord as key numbers 0-15 (0,5 or 0+5) or as 16 characters of 0 and 1, instead of names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="118"/>
        <source>A name to look for, exactly as the table holds it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/lookup.cpp" line="67"/>
        <source>give NAMEs or --chord, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/lookup.cpp" line="70"/>
        <source>--chord names key %1 twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/lookup.cpp" line="74"/>
        <source>--chord takes key numbers 0 to 15 such as 0,5, or 16 characters of 0 and 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/lookup.cpp" line="79"/>
        <source>--chord needs at least one key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/lookup.cpp" line="61"/>
        <source>give at least one NAME, or --chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/runner.cpp" line="215"/>
        <source>the input is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/runner.cpp" line="218"/>
        <source>-o needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/export.cpp" line="175"/>
        <location filename="../src/tabletool/commands/runner.cpp" line="221"/>
        <source>-o %1 would overwrite the input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="17"/>
        <source>The keymap&apos;s firmware: zmk, qmk, kanata or vial; without it, from the keymap&apos;s extension (.keymap, .dtsi, .c, .def, .kbd, .vil).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="22"/>
        <source>With a keymap: where pad keys 0-15 are on the board, as export takes them (numbers for QMK up to 9999, and for Vial places in the layout&apos;s matrix, row by row).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="28"/>
        <source>With a keymap: the layer read as the base layer, name row 1 (default 0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="43"/>
        <source>Writes a printable one-page chart of the table: the three pads (plain, Shift, Num), all 32 slots, and the chords the pad cannot show. OUT ends in .svg, .pdf or .png.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="53"/>
        <source>Makes a table file from JSON or CSV as export writes them. Bad input writes nothing and exits with 2. With --from, or for a keymap ending in .keymap, .dtsi, .c, .def, .kbd or .vil, reads the chords of a ZMK, QMK, kanata or Vial keymap instead: what it cannot read is listed on standard error with its line; exits with 1 when no chord could be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="66"/>
        <source>Lists the chords that no slot uses, the easiest first: one effort point per key, plus 0 for a single key, 1 for neighbours in a row, 2 for neighbours in a column or a 2 x 2 block and 5 for any other shape, plus 8 when the chord would contain, or lie inside, a chord in use. The window&apos;s Suggest chord offers them in this order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="73"/>
        <source>Suggests a faster table from the user&apos;s own measured times: the cost is the expected time per character of text; the search is exact without transitions and anneals with them. Prints the cost before and after and the moves; -o writes the suggested table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="84"/>
        <source>report duplicate chords, untypable names and
what the window&apos;s Save would change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="101"/>
        <source>Compares the table with the chords of a ZMK, QMK, kanata or Vial keymap and lists each chord that differs (missing, extra, types something else).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="111"/>
        <source>the slots, rows and chords that hold each NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="114"/>
        <source>the slot that a chord types, and what it shadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="130"/>
        <source>a printable chart (.svg, .pdf or .png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="134"/>
        <source>The chart to write: .svg, .pdf or .png.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="137"/>
        <source>A title printed on the chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="139"/>
        <source>a4 (the default) or letter, landscape.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="143"/>
        <source>Leaves the date out of the footer, so that the same table always gives the same chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="212"/>
        <source>the free chords, easiest first, with their effort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="217"/>
        <source>How many chords to list (default 20); 0 lists all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="224"/>
        <source>a faster table from measured times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="229"/>
        <source>The trainer&apos;s progress database (or an older progress file) to take times from; without it and --times, the trainer&apos;s own database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="234"/>
        <source>A CSV of measured times: CHORD,MS and CHORD,CHORD,MS lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="237"/>
        <source>A UTF-8 text whose characters and pairs to count; without it, English letter and pair frequencies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="241"/>
        <source>Changes the chords of at most K slots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="243"/>
        <source>Names whose slots never move, joined by commas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="246"/>
        <source>Shift, Num or special names (Space, Enter, ...) that may move after all, joined by commas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="250"/>
        <source>The seed of the annealing (default 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="252"/>
        <source>Counts the time between chords too (the default when any transition was measured).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="256"/>
        <source>Counts each chord&apos;s own time only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="258"/>
        <source>Drops the containment rule: a move may make any chord wait inside another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="262"/>
        <source>The most keys of a chord a move brings in, 1 to 4 (default 4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="266"/>
        <source>The suggested table to write (.cbt); never FILE; - for standard output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/chart.cpp" line="54"/>
        <source>chart needs -o OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/chart.cpp" line="26"/>
        <source>OUT must end in .svg, .pdf or .png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/chart.cpp" line="33"/>
        <location filename="../src/tabletool/toolio.cpp" line="69"/>
        <source>standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/chart.cpp" line="44"/>
        <source>--paper is a4 or letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/chart.cpp" line="64"/>
        <source>this program cannot draw charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/export.cpp" line="81"/>
        <source>--timeout is a number of milliseconds, 1 to 10000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/export.cpp" line="133"/>
        <source>warning: slot %1, row %2: the name %3 starts with %4; a spreadsheet that opens this CSV runs it as a formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="48"/>
        <source>Writes the table as JSON or CSV, for scripts and spreadsheets, or as a ZMK keymap, a QMK keymap.c or a kanata configuration for a 16-key pad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="150"/>
        <source>the table as JSON or CSV [-o OUT]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="152"/>
        <source>a firmware file for a 16-key pad [-o OUT]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="156"/>
        <source>json, csv, zmk, qmk or kanata; without it, from the extension of OUT (.json, .csv, .keymap, .c, .kbd).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="165"/>
        <source>Where pad keys 0-15 are on the board: ZMK key positions, places in QMK&apos;s layout macro, or kanata key names. Default 0-15, for kanata 1,2,3,4,q,w,e,r,a,s,d,f,z,x,c,v.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="171"/>
        <source>Milliseconds within which a chord&apos;s keys must go down (default 50).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/export.cpp" line="94"/>
        <source>--format is json, csv, zmk, qmk or kanata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/export.cpp" line="99"/>
        <source>export needs --format json, csv, zmk, qmk or kanata, or an OUT ending in .json, .csv, .keymap, .c or .kbd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/export.cpp" line="108"/>
        <source>-o %1 is a folder, which only --format qmk writes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/export.cpp" line="116"/>
        <source>--positions and --timeout are for zmk, qmk and kanata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/export.cpp" line="183"/>
        <source>the folder cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="188"/>
        <source>json or csv; needed for - and for an IN that ends in neither.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="184"/>
        <source>The JSON or CSV file; - reads standard input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/import.cpp" line="85"/>
        <source>import needs -o OUT.cbt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/import.cpp" line="53"/>
        <source>--format is json or csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/import.cpp" line="34"/>
        <source>--format is for JSON and CSV; a keymap takes --from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/import.cpp" line="57"/>
        <source>import from - needs --format json or --format csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/import.cpp" line="63"/>
        <source>IN ends in neither .json nor .csv; give --format json or csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/import.cpp" line="82"/>
        <source>--positions and --layer are for keymaps (--from)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="60"/>
        <source>Prints figures for comparing tables on the same text: keys per character, the share of characters by the keys they need, contained chords, the keys that change between characters, and the characters the table cannot type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="160"/>
        <source>The file to write; standard output without it or for -. A folder ending in / (qmk) gets keymap.c, rules.mk and config.h.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="178"/>
        <source>a table file from JSON or CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="180"/>
        <source>a table file from a keymap&apos;s chords [-o OUT]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="191"/>
        <source>The table file to write (.cbt); - for standard output (a keymap&apos;s table goes there without -o).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="201"/>
        <source>layout figures for comparing tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commandtable.cpp" line="206"/>
        <source>A UTF-8 text to count; without it, English letter frequencies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/stats.cpp" line="25"/>
        <source>--text needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/stats.cpp" line="27"/>
        <source>FILE and --text cannot both read standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/toolio.cpp" line="50"/>
        <source>it holds more than %1 bytes (64 MiB), the most a text may have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/toolio.cpp" line="53"/>
        <source>it holds more than %1 bytes (64 MiB), the most a table may have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/toolio.cpp" line="80"/>
        <source>standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/toolio.cpp" line="92"/>
        <source>standard output could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="51"/>
        <source>Usage: chordmap-table COMMAND [options] FILE ...
Checks, looks up, charts, exports and imports chordmap table files (.cbt).

Commands:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="58"/>
        <source>
A FILE of - reads standard input. Slots are 0 to 31, keys 0 to 15 (row by row
from the top left), name rows 0 to 3 as in the window.
Exit status: 0 success; 1 when check finds an error or a warning, or lookup
matches nothing; 2 on a usage error or a table that cannot be read.
Run chordmap-table COMMAND --help for the options of a command.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="75"/>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="76"/>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="117"/>
        <source>give a command: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/cli.cpp" line="120"/>
        <source>unknown command &apos;%1&apos;; the commands are %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/free.cpp" line="87"/>
        <source>effort %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/free.cpp" line="91"/>
        <source>contains slot %1&apos;s chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/free.cpp" line="95"/>
        <source>inside slot %1&apos;s chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/commands/free.cpp" line="110"/>
        <source>--limit needs a whole number, 0 for every free chord</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::TargetStatsModel</name>
    <message>
        <location filename="../src/practice/window/targetmodel.cpp" line="58"/>
        <source>%1 (after Shift)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/targetmodel.cpp" line="71"/>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/targetmodel.cpp" line="82"/>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/targetmodel.cpp" line="84"/>
        <source>Chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/targetmodel.cpp" line="86"/>
        <source>Attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/targetmodel.cpp" line="88"/>
        <source>Misses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/targetmodel.cpp" line="90"/>
        <source>Median ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/targetmodel.cpp" line="92"/>
        <source>Confidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/targetmodel.cpp" line="94"/>
        <source>Recall now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::Tokens</name>
    <message>
        <location filename="../src/tabletool/import/qmkimport.cpp" line="35"/>
        <source>&quot;%1&quot; closes nothing here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tabletool/import/qmkimport.cpp" line="45"/>
        <source>&quot;%1&quot; opened here is never closed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::TypedLetters</name>
    <message>
        <location filename="../src/table/typedletters.cpp" line="55"/>
        <source>the table types no letters: rows 1 and 0 hold no letters, and Test, the trainer and the exports use those rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/table/typedletters.cpp" line="60"/>
        <source> (the letters in rows 3 and 2 are only what the pad shows)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::UnlockView</name>
    <message>
        <location filename="../src/practice/window/unlockview.cpp" line="29"/>
        <source>Next unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/unlockview.cpp" line="30"/>
        <source>Unlocked targets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/unlockview.cpp" line="47"/>
        <source>%1 known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/window/unlockview.cpp" line="48"/>
        <source>%1 %2 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::cbkey</name>
    <message>
        <location filename="../src/controls/cbkey.cpp" line="121"/>
        <source>%1: %2</source>
        <extracomment>A pad key for a screen reader: its place, then the name it shows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chordmap::main</name>
    <message>
        <location filename="../src/window/filechooser.cpp" line="17"/>
        <source>Select a ORN-5 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/filechooser.cpp" line="28"/>
        <source>Select a cbt file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/filechooser.cpp" line="43"/>
        <source>Replace file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/filechooser.cpp" line="44"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/filecommands.cpp" line="49"/>
        <source>The table %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/filecommands.cpp" line="58"/>
        <location filename="../src/window/filecommands.cpp" line="131"/>
        <source>Start-up table</source>
        <extracomment>Undo/redo text: the table named on the command line, read at start.
----------
Undo/redo text: the default table, read at start.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/filecommands.cpp" line="80"/>
        <source>The table could not be saved to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/filecommands.cpp" line="96"/>
        <location filename="../src/window/filecommands.cpp" line="113"/>
        <source>config directory missing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/filecommands.cpp" line="102"/>
        <source>the folder could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/filecommands.cpp" line="107"/>
        <source>The default table could not be saved to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/filecommands.cpp" line="121"/>
        <source>config file missing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/filecommands.cpp" line="127"/>
        <source>The default table %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/editcommands.cpp" line="44"/>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/editcommands.cpp" line="45"/>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/editcommands.cpp" line="55"/>
        <location filename="../src/window/handlers.cpp" line="30"/>
        <source> Select key to modify first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/editcommands.cpp" line="87"/>
        <source>The clipboard holds no slot, so nothing was pasted. A slot is two lines: its chord, 16 characters 0 and 1, then its names separated by tabs, as Copy slot puts them there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/editcommands.cpp" line="101"/>
        <source>Swap with…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/editcommands.cpp" line="101"/>
        <source>Swap slot %1 with slot (0–%2):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/editcommands.cpp" line="123"/>
        <source>Every free chord would contain, or lie inside, a chord already in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/handlers.cpp" line="92"/>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/handlers.cpp" line="96"/>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/handlers.cpp" line="108"/>
        <source>space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/handlers.cpp" line="124"/>
        <source>Num</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="75"/>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="96"/>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="97"/>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="98"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="105"/>
        <source>Normal/Patter Define</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="110"/>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="110"/>
        <source>Define</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="122"/>
        <source>Define key paterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="125"/>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="134"/>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="248"/>
        <source>Select character to edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="252"/>
        <source>Chord grids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="274"/>
        <source>Copy to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/layout.cpp" line="280"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/texts.cpp" line="14"/>
        <source>To define/modify a key pattern, first select it by clicking on the character you wish to edit to the right of this panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/texts.cpp" line="18"/>
        <source>Then select the Define radio button, edit the patern and click on set to save it. You can then click on another character and define/edit its pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/texts.cpp" line="23"/>
        <source>Once finished save the paterns to file, you can load them again next time. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/texts.cpp" line="26"/>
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
    <message>
        <location filename="../src/window/tableio.cpp" line="43"/>
        <source>Load</source>
        <extracomment>Undo/redo text: a table read from a file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
