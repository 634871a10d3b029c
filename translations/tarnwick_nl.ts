<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Print the best laps and exit.</source>
        <translation>De beste rondes tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Gebruik: %1 [opties]</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -geometry, are passed on to the toolkit.</source>
        <translation>De eigen opties van Qt, zoals -platform, -style en -geometry, worden aan Qt doorgegeven.</translation>
    </message>
    <message>
        <source>Tarnwick: steer a bug through five gates against the clock.</source>
        <translation>Tarnwick: stuur een kever tegen de klok door vijf poorten.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Probeer ‘%1 --help’ voor meer informatie.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>geen scherm om het venster op te tonen: DISPLAY en WAYLAND_DISPLAY zijn allebei niet ingesteld.</translation>
    </message>
    <message>
        <source>A friend&apos;s lap to race (a .tarnwick-lap file).</source>
        <translation>De ronde van een vriend om tegen te racen (een .tarnwick-lap-bestand).</translation>
    </message>
</context>
<context>
    <name>FriendLap</name>
    <message>
        <source>As fast as the friend&apos;s lap</source>
        <translation>Even snel als de ronde van de vriend</translation>
    </message>
    <message>
        <source>%1 s faster than the friend&apos;s lap</source>
        <translation>%1 s sneller dan de ronde van de vriend</translation>
    </message>
    <message>
        <source>%1 s slower than the friend&apos;s lap</source>
        <translation>%1 s langzamer dan de ronde van de vriend</translation>
    </message>
    <message>
        <source>As fast as %1&apos;s lap</source>
        <translation>Even snel als de ronde van %1</translation>
    </message>
    <message>
        <source>%1 s faster than %2&apos;s lap</source>
        <translation>%1 s sneller dan de ronde van %2</translation>
    </message>
    <message>
        <source>%1 s slower than %2&apos;s lap</source>
        <translation>%1 s langzamer dan de ronde van %2</translation>
    </message>
    <message>
        <source>A friend</source>
        <translation>Een vriend</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4 pixels, run %5</source>
        <translation>%1: %2, %3, %4 pixels, gereden op %5</translation>
    </message>
    <message>
        <source>The friend&apos;s lap raced</source>
        <translation>De ronde van de vriend waartegen je racet</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Race against your best lap</source>
        <translation>Racen tegen je beste ronde</translation>
    </message>
    <message>
        <source>Vibration</source>
        <translation>Trillen</translation>
    </message>
    <message>
        <source>Export best lap…</source>
        <translation>Beste ronde exporteren…</translation>
    </message>
    <message>
        <source>Race a friend&apos;s lap…</source>
        <translation>Racen tegen de ronde van een vriend…</translation>
    </message>
</context>
<context>
    <name>LapFile</name>
    <message>
        <source>the field “%1” is missing</source>
        <translation>het veld ‘%1’ ontbreekt</translation>
    </message>
    <message>
        <source>the field “%1” does not hold a valid value</source>
        <translation>het veld ‘%1’ heeft geen geldige waarde</translation>
    </message>
    <message>
        <source>the path has more than %1 places</source>
        <translation>het pad heeft meer dan %1 punten</translation>
    </message>
    <message>
        <source>place %1 of the path is not a number</source>
        <translation>punt %1 van het pad is geen getal</translation>
    </message>
    <message>
        <source>place %1 of the path is not in time order</source>
        <translation>punt %1 van het pad staat niet in tijdsvolgorde</translation>
    </message>
    <message>
        <source>the path lasts longer than ten minutes</source>
        <translation>het pad duurt langer dan tien minuten</translation>
    </message>
    <message>
        <source>place %1 of the path lies outside the course</source>
        <translation>punt %1 van het pad ligt buiten het parcours</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>is een map, geen bestand</translation>
    </message>
    <message>
        <source>is a FIFO (named pipe), not a regular file</source>
        <translation>is een FIFO (named pipe), geen gewoon bestand</translation>
    </message>
    <message>
        <source>is a socket, not a regular file</source>
        <translation>is een socket, geen gewoon bestand</translation>
    </message>
    <message>
        <source>is a device, not a regular file</source>
        <translation>is een apparaat, geen gewoon bestand</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>is geen gewoon bestand</translation>
    </message>
    <message>
        <source>is a symbolic link that leads nowhere</source>
        <translation>is een symbolische koppeling die nergens heen leidt</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>het bestaat niet</translation>
    </message>
    <message>
        <source>it %1</source>
        <translation>het %1</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, more than any lap file</source>
        <translation>het is groter dan %1 bytes, groter dan welk rondebestand ook</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>het kan niet worden gelezen</translation>
    </message>
    <message>
        <source>it is not a lap file (its text is not JSON)</source>
        <translation>het is geen rondebestand (de tekst is geen JSON)</translation>
    </message>
    <message>
        <source>it is not a lap file of Tarnwick</source>
        <translation>het is geen rondebestand van Tarnwick</translation>
    </message>
    <message>
        <source>it was written by a newer version of Tarnwick (lap file version %1)</source>
        <translation>het is geschreven door een nieuwere versie van Tarnwick (versie %1 van het rondebestand)</translation>
    </message>
    <message>
        <source>the player&apos;s name is longer than %1 characters</source>
        <translation>de naam van de speler is langer dan %1 tekens</translation>
    </message>
    <message>
        <source>The lap file %1 cannot be raced: %2.</source>
        <translation>Er kan niet worden geracet tegen het rondebestand %1: %2.</translation>
    </message>
    <message>
        <source>The lap could not be saved as %1: it %2.</source>
        <translation>De ronde kon niet worden opgeslagen als %1: het %2.</translation>
    </message>
</context>
<context>
    <name>LapSharing</name>
    <message>
        <source>Export best lap</source>
        <translation>Beste ronde exporteren</translation>
    </message>
    <message>
        <source>Tarnwick laps (*.%1)</source>
        <translation>Tarnwick-rondes (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Your name, shown to the friends who race your laps (it may stay empty):</source>
        <translation>Je naam, getoond aan de vrienden die tegen je rondes racen (mag leeg blijven):</translation>
    </message>
    <message>
        <source>Race a friend&apos;s lap</source>
        <translation>Racen tegen de ronde van een vriend</translation>
    </message>
    <message>
        <source>There is no best lap of %1 to export yet.</source>
        <translation>Er is nog geen beste ronde van %1 om te exporteren.</translation>
    </message>
    <message>
        <source>The best lap of %1 has no ghost&apos;s path to export: it was run before paths were kept, or its path was lost. Your next best lap of %1 will have one.</source>
        <translation>De beste ronde van %1 heeft geen spookpad om te exporteren: die is gereden voordat paden werden bewaard, of het pad is verloren gegaan. Je volgende beste ronde van %1 krijgt er een.</translation>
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
        <translation>%1; het is bewaard als %2 en %3</translation>
    </message>
    <message>
        <source>%1 and cannot be moved aside (%2); it is left as it is</source>
        <translation>%1 en kan niet opzij worden gezet (%2); het blijft zoals het is</translation>
    </message>
    <message>
        <source>the best lap&apos;s path</source>
        <translation>het bestand met het pad van de beste ronde</translation>
    </message>
    <message>
        <source>the best laps file</source>
        <translation>het bestand met de beste rondes</translation>
    </message>
    <message>
        <source>cannot be understood (%1)</source>
        <translation>is onleesbaar (%1)</translation>
    </message>
    <message>
        <source>%1; it is left as it is</source>
        <translation>%1; het blijft zoals het is</translation>
    </message>
    <message>
        <source>the settings file</source>
        <translation>het instellingenbestand</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 bij byte %2</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is repeated at byte %2</source>
        <translation>de sleutel ‘%1’ komt bij byte %2 opnieuw voor</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Onbekende optie ‘%1’.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Onbekende opties: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Onverwachte waarde na ‘%1’.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Ontbrekende waarde na ‘%1’.</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenten:</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <source>no version number</source>
        <translation>geen versienummer</translation>
    </message>
    <message>
        <source>was written by a newer version of the game (format %1)</source>
        <translation>is door een nieuwere versie van het spel geschreven (formaat %1)</translation>
    </message>
    <message>
        <source>no list of laps</source>
        <translation>geen lijst met rondes</translation>
    </message>
    <message>
        <source>the folded laps are not understood</source>
        <translation>de samengevoegde rondes zijn onleesbaar</translation>
    </message>
    <message>
        <source>lap %1 is not understood</source>
        <translation>ronde %1 is onleesbaar</translation>
    </message>
    <message>
        <source>there is no home folder to keep the best laps in (%1), so the game keeps them in memory only, as long as it runs; they would be kept in %2</source>
        <translation>er is geen thuismap om de beste rondes in te bewaren (%1), dus het spel houdt ze alleen in het geheugen zolang het draait; ze zouden worden bewaard in %2</translation>
    </message>
    <message>
        <source>none is given</source>
        <translation>er is er geen opgegeven</translation>
    </message>
    <message>
        <source>%1 (normally %2)</source>
        <translation>%1 (normaal %2)</translation>
    </message>
</context>
<context>
    <name>RecordsDialog</name>
    <message>
        <source>Best laps…</source>
        <translation>Beste rondes…</translation>
    </message>
    <message>
        <source>Forget best laps…</source>
        <translation>Beste rondes wissen…</translation>
    </message>
    <message>
        <source>Best laps</source>
        <translation>Beste rondes</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Opgeslagen in %1</translation>
    </message>
    <message>
        <source>Forget best laps</source>
        <translation>Beste rondes wissen</translation>
    </message>
    <message>
        <source>Forget every lap and best lap of every Bug Size? This cannot be undone.</source>
        <translation>Alle rondes en beste rondes van elke kevergrootte wissen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>The best laps could not be forgotten on disk: %1 could not be written.</source>
        <translation>De beste rondes konden niet van de schijf worden gewist: %1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Progress: the clean laps&apos; times in the order run, with the best time so far</source>
        <translation>Verloop: de tijden van de rondes zonder straf in de gereden volgorde, met de beste tijd tot dan toe</translation>
    </message>
    <message>
        <source>No lap without penalty yet</source>
        <translation>Nog geen ronde zonder straf</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Laps are not being kept: %1.</source>
        <translation>De rondes worden niet opgeslagen: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Laps with penalty: %1</source>
        <translation>
            <numerusform>%1 ronde met straf</numerusform>
            <numerusform>%1 rondes met straf</numerusform>
        </translation>
    </message>
    <message>
        <source>Export best lap…</source>
        <translation>Beste ronde exporteren…</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Ronde</translation>
    </message>
    <message>
        <source>Best so far: %1; laps without penalty: %2</source>
        <translation>Beste tot nu toe: %1; rondes zonder straf: %2</translation>
    </message>
</context>
<context>
    <name>RecordsTable</name>
    <message>
        <source>Bug Size</source>
        <translation>Kevergrootte</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Beste tijd</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Shortest distance</source>
        <translation>Kortste afstand</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Rondes</translation>
    </message>
    <message>
        <source>With penalty</source>
        <translation>Met straf</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tarnwick  Version 2.0</source>
        <comment>Form1</comment>
        <translation>Tarnwick versie 2.0</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>Label11</comment>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Turn Angle</source>
        <comment>Label1</comment>
        <translation>Stuurhoek</translation>
    </message>
    <message>
        <source>0 pixels/sec</source>
        <comment>VLabel</comment>
        <translation>0 pixels/s</translation>
    </message>
    <message>
        <source>0 degrees</source>
        <comment>ALabel</comment>
        <translation>0 graden</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>StartLbl</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <comment>EndLbl</comment>
        <translation>Finish</translation>
    </message>
    <message>
        <source>0 Pixels</source>
        <comment>DistanceLbl</comment>
        <translation>0 pixels</translation>
    </message>
    <message>
        <source>Msg</source>
        <comment>MsgLbl</comment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>ResetBtn</comment>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Use arrow keys or drag sliders above to </source>
        <comment>Memo1</comment>
        <translation>Met de pijltjestoetsen of de schuiven</translation>
    </message>
    <message>
        <source>control speed and direction of the &quot;bug&quot;.   </source>
        <comment>Memo1</comment>
        <translation>hierboven stuur je de snelheid en</translation>
    </message>
    <message>
        <source>If the arrows keys on the numeric keypad </source>
        <comment>Memo1</comment>
        <translation>richting van de ‘kever’. Met de</translation>
    </message>
    <message>
        <source>are used, the &quot;5&quot; key can be used to </source>
        <comment>Memo1</comment>
        <translation>pijltjes van het numerieke toetsenblok</translation>
    </message>
    <message>
        <source>returnthe  turn angle to zero.  The &quot;Z&quot; </source>
        <comment>Memo1</comment>
        <translation>zet de toets ‘5’ de stuurhoek terug op</translation>
    </message>
    <message>
        <source>also resets the turn angle to zero.</source>
        <comment>Memo1</comment>
        <translation>nul. Ook ‘Z’ zet de stuurhoek op nul.</translation>
    </message>
    <message>
        <source>To &quot;race&quot;, pass through the Start gate </source>
        <comment>Memo1</comment>
        <translation>Om te ‘racen’ rijd je door de startpoort</translation>
    </message>
    <message>
        <source>and the other 3 gates (without touching </source>
        <comment>Memo1</comment>
        <translation>en de andere 3 poorten (zonder ze te</translation>
    </message>
    <message>
        <source>them!) in a clockwise direction and back </source>
        <comment>Memo1</comment>
        <translation>raken!) met de klok mee en terug naar</translation>
    </message>
    <message>
        <source>to the End line in the shortest possible </source>
        <comment>Memo1</comment>
        <translation>de finishlijn, in zo kort mogelijke</translation>
    </message>
    <message>
        <source>time and/or distance.   (My record is 19  </source>
        <comment>Memo1</comment>
        <translation>tijd en/of afstand. (Mijn record is 19</translation>
    </message>
    <message>
        <source>seconds and 1370 pixels traveled on a </source>
        <comment>Memo1</comment>
        <translation>seconden en 1370 pixels op een scherm</translation>
    </message>
    <message>
        <source>1024 x 768 screen.).</source>
        <comment>Memo1</comment>
        <translation>van 1024 × 768.)</translation>
    </message>
    <message>
        <source>Version 2 add the  &quot;Bug Size&quot; group </source>
        <comment>Memo1</comment>
        <translation>Versie 2 voegt de groep ‘Kevergrootte’</translation>
    </message>
    <message>
        <source>below which sets difficulty level by </source>
        <comment>Memo1</comment>
        <translation>hieronder toe, die de moeilijkheidsgraad</translation>
    </message>
    <message>
        <source>controling bug clearance thorugh the </source>
        <comment>Memo1</comment>
        <translation>bepaalt met de ruimte die de kever in</translation>
    </message>
    <message>
        <source>gates.</source>
        <comment>Memo1</comment>
        <translation>de poorten heeft.</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button below to begin.</source>
        <comment>Memo1</comment>
        <translation>Klik op ‘Starten’ om te beginnen.</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>StartBtn</comment>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Panel1</source>
        <comment>Panel1</comment>
        <translation>Panel1</translation>
    </message>
    <message>
        <source>Bug Size</source>
        <comment>BugSizeGrp</comment>
        <translation>Kevergrootte</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>BugSizeGrp</comment>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Harder</source>
        <comment>BugSizeGrp</comment>
        <translation>Moeilijker</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>BugSizeGrp</comment>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Tarnwick, a race against the clock. Click here to visit the Tarnwick home page.</source>
        <translation>Tarnwick, een race tegen de klok. Klik hier om de homepage van Tarnwick te bezoeken.</translation>
    </message>
    <message>
        <source>0 pixels traveled</source>
        <translation>0 pixels afgelegd</translation>
    </message>
    <message>
        <source>Speed=%1</source>
        <translation>Snelheid=%1</translation>
    </message>
    <message>
        <source>Turn angle=%1, Direction=%2</source>
        <translation>Stuurhoek=%1, Richting=%2</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Gefinisht!</translation>
    </message>
    <message>
        <source>Missed a gate, 10 minute penalty</source>
        <translation>Poort gemist, 10 minuten straf</translation>
    </message>
    <message numerus="yes">
        <source>%1 pixels traveled</source>
        <translation>
            <numerusform>%1 pixel afgelegd</numerusform>
            <numerusform>%1 pixels afgelegd</numerusform>
        </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructies</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Nieuw record!</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>StartLbl, where there is no room</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Controller connected: %1</source>
        <translation>Controller aangesloten: %1</translation>
    </message>
    <message>
        <source>Controller disconnected: %1</source>
        <translation>Controller losgekoppeld: %1</translation>
    </message>
    <message>
        <source>Race resumed</source>
        <translation>Race hervat</translation>
    </message>
    <message>
        <source>Race started</source>
        <translation>Race gestart</translation>
    </message>
</context>
</TS>
