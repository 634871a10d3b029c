<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the best laps and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -geometry, are passed on to the toolkit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick: steer a bug through five gates against the clock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A friend&apos;s lap to race (a .tarnwick-lap file).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FriendLap</name>
    <message>
        <source>As fast as the friend&apos;s lap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s faster than the friend&apos;s lap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s slower than the friend&apos;s lap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As fast as %1&apos;s lap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s faster than %2&apos;s lap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s slower than %2&apos;s lap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A friend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3, %4 pixels, run %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The friend&apos;s lap raced</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Race against your best lap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export best lap…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Race a friend&apos;s lap…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LapFile</name>
    <message>
        <source>the field “%1” is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field “%1” does not hold a valid value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the path has more than %1 places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>place %1 of the path is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>place %1 of the path is not in time order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the path lasts longer than ten minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>place %1 of the path lies outside the course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a FIFO (named pipe), not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a socket, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a device, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a symbolic link that leads nowhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, more than any lap file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a lap file (its text is not JSON)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a lap file of Tarnwick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was written by a newer version of Tarnwick (lap file version %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the player&apos;s name is longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lap file %1 cannot be raced: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lap could not be saved as %1: it %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LapSharing</name>
    <message>
        <source>Export best lap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick laps (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name, shown to the friends who race your laps (it may stay empty):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Race a friend&apos;s lap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no best lap of %1 to export yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best lap of %1 has no ghost&apos;s path to export: it was run before paths were kept, or its path was lost. Your next best lap of %1 will have one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerFiles</name>
    <message>
        <source>%1 %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; it was kept as %2 and %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and cannot be moved aside (%2); it is left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the best lap&apos;s path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the best laps file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be understood (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; it is left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is repeated at byte %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <source>no version number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was written by a newer version of the game (format %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no list of laps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folded laps are not understood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lap %1 is not understood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no home folder to keep the best laps in (%1), so the game keeps them in memory only, as long as it runs; they would be kept in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none is given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (normally %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordsDialog</name>
    <message>
        <source>Kept in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress: the clean laps&apos; times in the order run, with the best time so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lap without penalty yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Laps with penalty: %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Best laps…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget best laps…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best laps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laps are not being kept: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget best laps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget every lap and best lap of every Bug Size? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best laps could not be forgotten on disk: %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export best lap…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best so far: %1; laps without penalty: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordsTable</name>
    <message>
        <source>Bug Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With penalty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>New best!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controller connected: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controller disconnected: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick  Version 2.0</source>
        <comment>Form1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>Label11</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Angle</source>
        <comment>Label1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 pixels/sec</source>
        <comment>VLabel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 degrees</source>
        <comment>ALabel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <comment>StartLbl</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <comment>EndLbl</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 Pixels</source>
        <comment>DistanceLbl</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg</source>
        <comment>MsgLbl</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>ResetBtn</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use arrow keys or drag sliders above to </source>
        <comment>Memo1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>control speed and direction of the &quot;bug&quot;.   </source>
        <comment>Memo1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the arrows keys on the numeric keypad </source>
        <comment>Memo1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>are used, the &quot;5&quot; key can be used to </source>
        <comment>Memo1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>returnthe  turn angle to zero.  The &quot;Z&quot; </source>
        <comment>Memo1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>also resets the turn angle to zero.</source>
        <comment>Memo1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To &quot;race&quot;, pass through the Start gate </source>
        <comment>Memo1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and the other 3 gates (without touching </source>
        <comment>Memo1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>them!) in a clockwise direction and back </source>
        <comment>Memo1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to the End line in the shortest possible </source>
        <comment>Memo1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time and/or distance.   (My record is 19  </source>
        <comment>Memo1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds and 1370 pixels traveled on a </source>
        <comment>Memo1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1024 x 768 screen.).</source>
        <comment>Memo1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 2 add the  &quot;Bug Size&quot; group </source>
        <comment>Memo1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below which sets difficulty level by </source>
        <comment>Memo1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>controling bug clearance thorugh the </source>
        <comment>Memo1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gates.</source>
        <comment>Memo1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button below to begin.</source>
        <comment>Memo1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <comment>StartBtn</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel1</source>
        <comment>Panel1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bug Size</source>
        <comment>BugSizeGrp</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>BugSizeGrp</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harder</source>
        <comment>BugSizeGrp</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>BugSizeGrp</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick, a race against the clock. Click here to visit the Tarnwick home page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <comment>StartLbl, where there is no room</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 pixels traveled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed=%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn angle=%1, Direction=%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missed a gate, 10 minute penalty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 pixels traveled</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Race resumed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Race started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
