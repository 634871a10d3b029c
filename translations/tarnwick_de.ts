<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Print the best laps and exit.</source>
        <translation>Die besten Runden ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -geometry, are passed on to the toolkit.</source>
        <translation>Die Optionen von Qt selbst, etwa -platform, -style und -geometry, werden an Qt weitergegeben.</translation>
    </message>
    <message>
        <source>Tarnwick: steer a bug through five gates against the clock.</source>
        <translation>Tarnwick: Steuern Sie einen Käfer gegen die Uhr durch fünf Tore.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Mehr dazu mit „%1 --help“.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>kein Bildschirm für das Fenster: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</translation>
    </message>
    <message>
        <source>A friend&apos;s lap to race (a .tarnwick-lap file).</source>
        <translation>Die Runde eines Freundes, gegen die gefahren wird (eine .tarnwick-lap-Datei).</translation>
    </message>
</context>
<context>
    <name>FriendLap</name>
    <message>
        <source>As fast as the friend&apos;s lap</source>
        <translation>So schnell wie die Runde des Freundes</translation>
    </message>
    <message>
        <source>%1 s faster than the friend&apos;s lap</source>
        <translation>%1 s schneller als die Runde des Freundes</translation>
    </message>
    <message>
        <source>%1 s slower than the friend&apos;s lap</source>
        <translation>%1 s langsamer als die Runde des Freundes</translation>
    </message>
    <message>
        <source>As fast as %1&apos;s lap</source>
        <translation>So schnell wie die Runde von %1</translation>
    </message>
    <message>
        <source>%1 s faster than %2&apos;s lap</source>
        <translation>%1 s schneller als die Runde von %2</translation>
    </message>
    <message>
        <source>%1 s slower than %2&apos;s lap</source>
        <translation>%1 s langsamer als die Runde von %2</translation>
    </message>
    <message>
        <source>A friend</source>
        <translation>Ein Freund</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4 pixels, run %5</source>
        <translation>%1: %2, %3, %4 Pixel, gefahren am %5</translation>
    </message>
    <message>
        <source>The friend&apos;s lap raced</source>
        <translation>Die Runde des Freundes, gegen die Sie fahren</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Race against your best lap</source>
        <translation>Gegen die eigene beste Runde fahren</translation>
    </message>
    <message>
        <source>Vibration</source>
        <translation>Vibration</translation>
    </message>
    <message>
        <source>Export best lap…</source>
        <translation>Beste Runde exportieren…</translation>
    </message>
    <message>
        <source>Race a friend&apos;s lap…</source>
        <translation>Gegen die Runde eines Freundes fahren…</translation>
    </message>
</context>
<context>
    <name>LapFile</name>
    <message>
        <source>the field “%1” is missing</source>
        <translation>das Feld „%1“ fehlt</translation>
    </message>
    <message>
        <source>the field “%1” does not hold a valid value</source>
        <translation>das Feld „%1“ hat keinen gültigen Wert</translation>
    </message>
    <message>
        <source>the path has more than %1 places</source>
        <translation>die Bahn hat mehr als %1 Punkte</translation>
    </message>
    <message>
        <source>place %1 of the path is not a number</source>
        <translation>Punkt %1 der Bahn ist keine Zahl</translation>
    </message>
    <message>
        <source>place %1 of the path is not in time order</source>
        <translation>Punkt %1 der Bahn ist nicht in zeitlicher Folge</translation>
    </message>
    <message>
        <source>the path lasts longer than ten minutes</source>
        <translation>die Bahn dauert länger als zehn Minuten</translation>
    </message>
    <message>
        <source>place %1 of the path lies outside the course</source>
        <translation>Punkt %1 der Bahn liegt außerhalb des Kurses</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>is a FIFO (named pipe), not a regular file</source>
        <translation>ist ein FIFO (benannte Pipe), keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>is a socket, not a regular file</source>
        <translation>ist ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>is a device, not a regular file</source>
        <translation>ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>is a symbolic link that leads nowhere</source>
        <translation>ist ein symbolischer Link, der ins Leere führt</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>sie existiert nicht</translation>
    </message>
    <message>
        <source>it %1</source>
        <translation>sie %1</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, more than any lap file</source>
        <translation>sie ist größer als %1 Bytes, mehr als jede Rundendatei</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is not a lap file (its text is not JSON)</source>
        <translation>sie ist keine Rundendatei (ihr Text ist kein JSON)</translation>
    </message>
    <message>
        <source>it is not a lap file of Tarnwick</source>
        <translation>sie ist keine Rundendatei von Tarnwick</translation>
    </message>
    <message>
        <source>it was written by a newer version of Tarnwick (lap file version %1)</source>
        <translation>sie stammt von einer neueren Version von Tarnwick (Rundendatei-Version %1)</translation>
    </message>
    <message>
        <source>the player&apos;s name is longer than %1 characters</source>
        <translation>der Name des Spielers ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>The lap file %1 cannot be raced: %2.</source>
        <translation>Gegen die Rundendatei %1 kann nicht gefahren werden: %2.</translation>
    </message>
    <message>
        <source>The lap could not be saved as %1: it %2.</source>
        <translation>Die Runde konnte nicht als %1 gespeichert werden: sie %2.</translation>
    </message>
</context>
<context>
    <name>LapSharing</name>
    <message>
        <source>Export best lap</source>
        <translation>Beste Runde exportieren</translation>
    </message>
    <message>
        <source>Tarnwick laps (*.%1)</source>
        <translation>Tarnwick-Runden (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Your name, shown to the friends who race your laps (it may stay empty):</source>
        <translation>Ihr Name, den die Freunde sehen, die gegen Ihre Runden fahren (er darf leer bleiben):</translation>
    </message>
    <message>
        <source>Race a friend&apos;s lap</source>
        <translation>Gegen die Runde eines Freundes fahren</translation>
    </message>
    <message>
        <source>There is no best lap of %1 to export yet.</source>
        <translation>Es gibt noch keine beste Runde in %1 zum Exportieren.</translation>
    </message>
    <message>
        <source>The best lap of %1 has no ghost&apos;s path to export: it was run before paths were kept, or its path was lost. Your next best lap of %1 will have one.</source>
        <translation>Die beste Runde in %1 hat keine Geisterbahn zum Exportieren: Sie wurde gefahren, bevor Bahnen gespeichert wurden, oder ihre Bahn ging verloren. Ihre nächste beste Runde in %1 wird eine haben.</translation>
    </message>
</context>
<context>
    <name>PlayerFiles</name>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1; it was kept as %2 and %3</source>
        <translation>%1; sie wurde als %2 aufbewahrt und %3</translation>
    </message>
    <message>
        <source>%1 and cannot be moved aside (%2); it is left as it is</source>
        <translation>%1 und lässt sich nicht beiseitelegen (%2); sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>the best lap&apos;s path</source>
        <translation>die Datei mit dem Weg der besten Runde</translation>
    </message>
    <message>
        <source>the best laps file</source>
        <translation>die Datei der besten Runden</translation>
    </message>
    <message>
        <source>cannot be understood (%1)</source>
        <translation>ist nicht lesbar (%1)</translation>
    </message>
    <message>
        <source>%1; it is left as it is</source>
        <translation>%1; sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>the settings file</source>
        <translation>die Einstellungsdatei</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 bei Byte %2</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is repeated at byte %2</source>
        <translation>der Schlüssel „%1“ kommt bei Byte %2 doppelt vor</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nach „%1“ fehlt der Wert.</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <source>no version number</source>
        <translation>keine Versionsnummer</translation>
    </message>
    <message>
        <source>was written by a newer version of the game (format %1)</source>
        <translation>wurde von einer neueren Version des Spiels geschrieben (Format %1)</translation>
    </message>
    <message>
        <source>no list of laps</source>
        <translation>keine Liste von Runden</translation>
    </message>
    <message>
        <source>the folded laps are not understood</source>
        <translation>die zusammengefassten Runden sind unverständlich</translation>
    </message>
    <message>
        <source>lap %1 is not understood</source>
        <translation>Runde %1 ist unverständlich</translation>
    </message>
    <message>
        <source>there is no home folder to keep the best laps in (%1), so the game keeps them in memory only, as long as it runs; they would be kept in %2</source>
        <translation>es gibt keinen Home-Ordner für die besten Runden (%1), daher behält das Spiel sie nur im Speicher, solange es läuft; gespeichert würden sie in %2</translation>
    </message>
    <message>
        <source>none is given</source>
        <translation>keiner ist angegeben</translation>
    </message>
    <message>
        <source>%1 (normally %2)</source>
        <translation>%1 (normalerweise %2)</translation>
    </message>
</context>
<context>
    <name>RecordsDialog</name>
    <message>
        <source>Best laps…</source>
        <translation>Beste Runden…</translation>
    </message>
    <message>
        <source>Forget best laps…</source>
        <translation>Beste Runden löschen…</translation>
    </message>
    <message>
        <source>Best laps</source>
        <translation>Beste Runden</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>Forget best laps</source>
        <translation>Beste Runden löschen</translation>
    </message>
    <message>
        <source>Forget every lap and best lap of every Bug Size? This cannot be undone.</source>
        <translation>Alle Runden und besten Runden jeder Käfergröße löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>The best laps could not be forgotten on disk: %1 could not be written.</source>
        <translation>Die besten Runden ließen sich auf dem Datenträger nicht löschen: %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Progress: the clean laps&apos; times in the order run, with the best time so far</source>
        <translation>Verlauf: die Zeiten der Runden ohne Strafe in der gefahrenen Reihenfolge, mit der jeweils besten Zeit bis dahin</translation>
    </message>
    <message>
        <source>No lap without penalty yet</source>
        <translation>Noch keine Runde ohne Strafe</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Laps are not being kept: %1.</source>
        <translation>Die Runden werden nicht gespeichert: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Laps with penalty: %1</source>
        <translation>
            <numerusform>%1 Runde mit Strafe</numerusform>
            <numerusform>%1 Runden mit Strafe</numerusform>
        </translation>
    </message>
    <message>
        <source>Export best lap…</source>
        <translation>Beste Runde exportieren…</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Best so far: %1; laps without penalty: %2</source>
        <translation>Bisher am besten: %1; Runden ohne Strafe: %2</translation>
    </message>
</context>
<context>
    <name>RecordsTable</name>
    <message>
        <source>Bug Size</source>
        <translation>Käfergröße</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Shortest distance</source>
        <translation>Kürzeste Strecke</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>With penalty</source>
        <translation>Mit Strafe</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tarnwick  Version 2.0</source>
        <comment>Form1</comment>
        <translation>Tarnwick Version 2.0</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>Label11</comment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Turn Angle</source>
        <comment>Label1</comment>
        <translation>Lenkwinkel</translation>
    </message>
    <message>
        <source>0 pixels/sec</source>
        <comment>VLabel</comment>
        <translation>0 Pixel/s</translation>
    </message>
    <message>
        <source>0 degrees</source>
        <comment>ALabel</comment>
        <translation>0 Grad</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>StartLbl</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <comment>EndLbl</comment>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>0 Pixels</source>
        <comment>DistanceLbl</comment>
        <translation>0 Pixel</translation>
    </message>
    <message>
        <source>Msg</source>
        <comment>MsgLbl</comment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>ResetBtn</comment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Use arrow keys or drag sliders above to </source>
        <comment>Memo1</comment>
        <translation>Mit den Pfeiltasten oder den Reglern</translation>
    </message>
    <message>
        <source>control speed and direction of the &quot;bug&quot;.   </source>
        <comment>Memo1</comment>
        <translation>oben steuern Sie Tempo und Richtung</translation>
    </message>
    <message>
        <source>If the arrows keys on the numeric keypad </source>
        <comment>Memo1</comment>
        <translation>des „Käfers“. Mit den Pfeiltasten des</translation>
    </message>
    <message>
        <source>are used, the &quot;5&quot; key can be used to </source>
        <comment>Memo1</comment>
        <translation>Ziffernblocks stellt die Taste „5“ den</translation>
    </message>
    <message>
        <source>returnthe  turn angle to zero.  The &quot;Z&quot; </source>
        <comment>Memo1</comment>
        <translation>Lenkwinkel wieder auf null. Auch die</translation>
    </message>
    <message>
        <source>also resets the turn angle to zero.</source>
        <comment>Memo1</comment>
        <translation>Taste „Z“ stellt ihn auf null zurück.</translation>
    </message>
    <message>
        <source>To &quot;race&quot;, pass through the Start gate </source>
        <comment>Memo1</comment>
        <translation>Für ein „Rennen“ fahren Sie durch das</translation>
    </message>
    <message>
        <source>and the other 3 gates (without touching </source>
        <comment>Memo1</comment>
        <translation>Starttor und die anderen 3 Tore (ohne</translation>
    </message>
    <message>
        <source>them!) in a clockwise direction and back </source>
        <comment>Memo1</comment>
        <translation>sie zu berühren!) im Uhrzeigersinn und</translation>
    </message>
    <message>
        <source>to the End line in the shortest possible </source>
        <comment>Memo1</comment>
        <translation>zurück zur Ziellinie, in möglichst</translation>
    </message>
    <message>
        <source>time and/or distance.   (My record is 19  </source>
        <comment>Memo1</comment>
        <translation>kurzer Zeit und/oder Strecke. (Mein</translation>
    </message>
    <message>
        <source>seconds and 1370 pixels traveled on a </source>
        <comment>Memo1</comment>
        <translation>Rekord: 19 Sekunden und 1370 Pixel</translation>
    </message>
    <message>
        <source>1024 x 768 screen.).</source>
        <comment>Memo1</comment>
        <translation>auf einem Bildschirm mit 1024 x 768.)</translation>
    </message>
    <message>
        <source>Version 2 add the  &quot;Bug Size&quot; group </source>
        <comment>Memo1</comment>
        <translation>Version 2 bringt die Gruppe „Käfergröße“</translation>
    </message>
    <message>
        <source>below which sets difficulty level by </source>
        <comment>Memo1</comment>
        <translation>unten. Sie bestimmt den Schwierigkeits-</translation>
    </message>
    <message>
        <source>controling bug clearance thorugh the </source>
        <comment>Memo1</comment>
        <translation>grad über den Abstand des Käfers zu den</translation>
    </message>
    <message>
        <source>gates.</source>
        <comment>Memo1</comment>
        <translation>Torpfosten.</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button below to begin.</source>
        <comment>Memo1</comment>
        <translation>Klicken Sie zum Beginnen auf „Start“.</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>StartBtn</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Panel1</source>
        <comment>Panel1</comment>
        <translation>Panel1</translation>
    </message>
    <message>
        <source>Bug Size</source>
        <comment>BugSizeGrp</comment>
        <translation>Käfergröße</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>BugSizeGrp</comment>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Harder</source>
        <comment>BugSizeGrp</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>BugSizeGrp</comment>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Tarnwick, a race against the clock. Click here to visit the Tarnwick home page.</source>
        <translation>Tarnwick, ein Rennen gegen die Uhr. Hier klicken, um die Tarnwick-Startseite zu besuchen.</translation>
    </message>
    <message>
        <source>0 pixels traveled</source>
        <translation>0 Pixel gefahren</translation>
    </message>
    <message>
        <source>Speed=%1</source>
        <translation>Tempo=%1</translation>
    </message>
    <message>
        <source>Turn angle=%1, Direction=%2</source>
        <translation>Lenkwinkel=%1, Richtung=%2</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Geschafft!</translation>
    </message>
    <message>
        <source>Missed a gate, 10 minute penalty</source>
        <translation>Tor verpasst, 10 Minuten Strafe</translation>
    </message>
    <message numerus="yes">
        <source>%1 pixels traveled</source>
        <translation>
            <numerusform>%1 Pixel gefahren</numerusform>
            <numerusform>%1 Pixel gefahren</numerusform>
        </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Neue Bestzeit!</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>StartLbl, where there is no room</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Controller connected: %1</source>
        <translation>Controller verbunden: %1</translation>
    </message>
    <message>
        <source>Controller disconnected: %1</source>
        <translation>Controller getrennt: %1</translation>
    </message>
    <message>
        <source>Race resumed</source>
        <translation>Rennen geht weiter</translation>
    </message>
    <message>
        <source>Race started</source>
        <translation>Rennen gestartet</translation>
    </message>
</context>
</TS>
