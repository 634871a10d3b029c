<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the version and exit.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Print the best laps and exit.</source>
        <translation>Wypisuje najlepsze okrążenia i kończy działanie.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Użycie: %1 [opcje]</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -geometry, are passed on to the toolkit.</source>
        <translation>Własne opcje Qt, takie jak -platform, -style i -geometry, są przekazywane do Qt.</translation>
    </message>
    <message>
        <source>Tarnwick: steer a bug through five gates against the clock.</source>
        <translation>Tarnwick: przeprowadź żuczka przez pięć bramek w wyścigu z czasem.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Więcej informacji: „%1 --help”.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>brak ekranu, na którym można pokazać okno: nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>A friend&apos;s lap to race (a .tarnwick-lap file).</source>
        <translation>Okrążenie znajomego do pokonania (plik .tarnwick-lap).</translation>
    </message>
</context>
<context>
    <name>FriendLap</name>
    <message>
        <source>As fast as the friend&apos;s lap</source>
        <translation>Tak samo szybko jak okrążenie znajomego</translation>
    </message>
    <message>
        <source>%1 s faster than the friend&apos;s lap</source>
        <translation>%1 s szybciej niż okrążenie znajomego</translation>
    </message>
    <message>
        <source>%1 s slower than the friend&apos;s lap</source>
        <translation>%1 s wolniej niż okrążenie znajomego</translation>
    </message>
    <message>
        <source>As fast as %1&apos;s lap</source>
        <translation>Tak samo szybko jak okrążenie gracza %1</translation>
    </message>
    <message>
        <source>%1 s faster than %2&apos;s lap</source>
        <translation>%1 s szybciej niż okrążenie gracza %2</translation>
    </message>
    <message>
        <source>%1 s slower than %2&apos;s lap</source>
        <translation>%1 s wolniej niż okrążenie gracza %2</translation>
    </message>
    <message>
        <source>A friend</source>
        <translation>Znajomy</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4 pixels, run %5</source>
        <translation>%1: %2, %3, %4 px, przejazd z %5</translation>
    </message>
    <message>
        <source>The friend&apos;s lap raced</source>
        <translation>Okrążenie znajomego, z którym się ścigasz</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Race against your best lap</source>
        <translation>Ścigaj się ze swoim najlepszym okrążeniem</translation>
    </message>
    <message>
        <source>Vibration</source>
        <translation>Wibracje</translation>
    </message>
    <message>
        <source>Export best lap…</source>
        <translation>Eksportuj najlepsze okrążenie…</translation>
    </message>
    <message>
        <source>Race a friend&apos;s lap…</source>
        <translation>Ścigaj się z okrążeniem znajomego…</translation>
    </message>
</context>
<context>
    <name>LapFile</name>
    <message>
        <source>the field “%1” is missing</source>
        <translation>brak pola „%1”</translation>
    </message>
    <message>
        <source>the field “%1” does not hold a valid value</source>
        <translation>pole „%1” nie ma prawidłowej wartości</translation>
    </message>
    <message>
        <source>the path has more than %1 places</source>
        <translation>trasa ma więcej niż %1 punktów</translation>
    </message>
    <message>
        <source>place %1 of the path is not a number</source>
        <translation>punkt %1 trasy nie jest liczbą</translation>
    </message>
    <message>
        <source>place %1 of the path is not in time order</source>
        <translation>punkt %1 trasy narusza kolejność czasową</translation>
    </message>
    <message>
        <source>the path lasts longer than ten minutes</source>
        <translation>trasa trwa dłużej niż dziesięć minut</translation>
    </message>
    <message>
        <source>place %1 of the path lies outside the course</source>
        <translation>punkt %1 trasy leży poza torem</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>jest folderem, a nie plikiem</translation>
    </message>
    <message>
        <source>is a FIFO (named pipe), not a regular file</source>
        <translation>jest kolejką FIFO (potokiem nazwanym), a nie zwykłym plikiem</translation>
    </message>
    <message>
        <source>is a socket, not a regular file</source>
        <translation>jest gniazdem, a nie zwykłym plikiem</translation>
    </message>
    <message>
        <source>is a device, not a regular file</source>
        <translation>jest urządzeniem, a nie zwykłym plikiem</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>is a symbolic link that leads nowhere</source>
        <translation>jest dowiązaniem symbolicznym, które prowadzi donikąd</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>nie istnieje</translation>
    </message>
    <message>
        <source>it %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, more than any lap file</source>
        <translation>jest za duży jak na plik okrążenia (ponad %1 B)</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>nie można go odczytać</translation>
    </message>
    <message>
        <source>it is not a lap file (its text is not JSON)</source>
        <translation>to nie jest plik okrążenia (jego tekst nie jest w formacie JSON)</translation>
    </message>
    <message>
        <source>it is not a lap file of Tarnwick</source>
        <translation>to nie jest plik okrążenia gry Tarnwick</translation>
    </message>
    <message>
        <source>it was written by a newer version of Tarnwick (lap file version %1)</source>
        <translation>został zapisany przez nowszą wersję gry Tarnwick (wersja pliku okrążenia %1)</translation>
    </message>
    <message>
        <source>the player&apos;s name is longer than %1 characters</source>
        <translation>nazwa gracza ma więcej niż %1 znaków</translation>
    </message>
    <message>
        <source>The lap file %1 cannot be raced: %2.</source>
        <translation>Nie można ścigać się z okrążeniem z pliku %1: %2.</translation>
    </message>
    <message>
        <source>The lap could not be saved as %1: it %2.</source>
        <translation>Nie udało się zapisać okrążenia jako %1: %2.</translation>
    </message>
</context>
<context>
    <name>LapSharing</name>
    <message>
        <source>Export best lap</source>
        <translation>Eksportuj najlepsze okrążenie</translation>
    </message>
    <message>
        <source>Tarnwick laps (*.%1)</source>
        <translation>Okrążenia gry Tarnwick (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Your name, shown to the friends who race your laps (it may stay empty):</source>
        <translation>Twoje imię, pokazywane znajomym, którzy ścigają się z twoimi okrążeniami (może zostać puste):</translation>
    </message>
    <message>
        <source>Race a friend&apos;s lap</source>
        <translation>Ścigaj się z okrążeniem znajomego</translation>
    </message>
    <message>
        <source>There is no best lap of %1 to export yet.</source>
        <translation>Nie ma jeszcze najlepszego okrążenia na poziomie %1, które można wyeksportować.</translation>
    </message>
    <message>
        <source>The best lap of %1 has no ghost&apos;s path to export: it was run before paths were kept, or its path was lost. Your next best lap of %1 will have one.</source>
        <translation>Najlepsze okrążenie na poziomie %1 nie ma trasy ducha do wyeksportowania: przejechano je, zanim zaczęto zapisywać trasy, albo jego trasa została utracona. Twoje następne najlepsze okrążenie na poziomie %1 będzie ją miało.</translation>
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
        <translation>%1; zachowano go jako %2, a %3</translation>
    </message>
    <message>
        <source>%1 and cannot be moved aside (%2); it is left as it is</source>
        <translation>%1 i nie da się go odłożyć na bok (%2); pozostaje bez zmian</translation>
    </message>
    <message>
        <source>the best lap&apos;s path</source>
        <translation>plik z trasą najlepszego okrążenia</translation>
    </message>
    <message>
        <source>the best laps file</source>
        <translation>plik najlepszych okrążeń</translation>
    </message>
    <message>
        <source>cannot be understood (%1)</source>
        <translation>jest nieczytelny (%1)</translation>
    </message>
    <message>
        <source>%1; it is left as it is</source>
        <translation>%1; pozostaje bez zmian</translation>
    </message>
    <message>
        <source>the settings file</source>
        <translation>plik ustawień</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 w bajcie %2</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is repeated at byte %2</source>
        <translation>klucz „%1” powtarza się w bajcie %2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nieznana opcja „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Nieznane opcje: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Nieoczekiwana wartość po „%1”.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Brak wartości po „%1”.</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenty:</translation>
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
        <translation>brak numeru wersji</translation>
    </message>
    <message>
        <source>was written by a newer version of the game (format %1)</source>
        <translation>został zapisany przez nowszą wersję gry (format %1)</translation>
    </message>
    <message>
        <source>no list of laps</source>
        <translation>brak listy okrążeń</translation>
    </message>
    <message>
        <source>the folded laps are not understood</source>
        <translation>zgrupowane okrążenia są nieczytelne</translation>
    </message>
    <message>
        <source>lap %1 is not understood</source>
        <translation>okrążenie %1 jest nieczytelne</translation>
    </message>
    <message>
        <source>there is no home folder to keep the best laps in (%1), so the game keeps them in memory only, as long as it runs; they would be kept in %2</source>
        <translation>nie ma folderu domowego, w którym można zapisać najlepsze okrążenia (%1), więc gra trzyma je tylko w pamięci, dopóki działa; zostałyby zapisane w %2</translation>
    </message>
    <message>
        <source>none is given</source>
        <translation>żadnego nie podano</translation>
    </message>
    <message>
        <source>%1 (normally %2)</source>
        <translation>%1 (zwykle %2)</translation>
    </message>
</context>
<context>
    <name>RecordsDialog</name>
    <message>
        <source>Best laps…</source>
        <translation>Najlepsze okrążenia…</translation>
    </message>
    <message>
        <source>Forget best laps…</source>
        <translation>Usuń najlepsze okrążenia…</translation>
    </message>
    <message>
        <source>Best laps</source>
        <translation>Najlepsze okrążenia</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Zapisane w %1</translation>
    </message>
    <message>
        <source>Forget best laps</source>
        <translation>Usuń najlepsze okrążenia</translation>
    </message>
    <message>
        <source>Forget every lap and best lap of every Bug Size? This cannot be undone.</source>
        <translation>Usunąć wszystkie okrążenia i najlepsze okrążenia każdego rozmiaru żuczka? Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>The best laps could not be forgotten on disk: %1 could not be written.</source>
        <translation>Nie udało się usunąć najlepszych okrążeń z dysku: nie można zapisać %1.</translation>
    </message>
    <message>
        <source>Progress: the clean laps&apos; times in the order run, with the best time so far</source>
        <translation>Postępy: czasy okrążeń bez kary w kolejności przejazdu, z najlepszym dotychczasowym czasem</translation>
    </message>
    <message>
        <source>No lap without penalty yet</source>
        <translation>Brak jeszcze okrążeń bez kary</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Dystans</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Laps are not being kept: %1.</source>
        <translation>Okrążenia nie są zapisywane: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Laps with penalty: %1</source>
        <translation>
            <numerusform>%1 okrążenie z karą</numerusform>
            <numerusform>%1 okrążenia z karą</numerusform>
            <numerusform>%1 okrążeń z karą</numerusform>
        </translation>
    </message>
    <message>
        <source>Export best lap…</source>
        <translation>Eksportuj najlepsze okrążenie…</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Okrążenie</translation>
    </message>
    <message>
        <source>Best so far: %1; laps without penalty: %2</source>
        <translation>Najlepszy dotychczasowy czas: %1; okrążenia bez kary: %2</translation>
    </message>
</context>
<context>
    <name>RecordsTable</name>
    <message>
        <source>Bug Size</source>
        <translation>Rozmiar żuczka</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Najlepszy czas</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Dystans</translation>
    </message>
    <message>
        <source>Shortest distance</source>
        <translation>Najkrótszy dystans</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Okrążenia</translation>
    </message>
    <message>
        <source>With penalty</source>
        <translation>Z karą</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tarnwick  Version 2.0</source>
        <comment>Form1</comment>
        <translation>Tarnwick, wersja 2.0</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>Label11</comment>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Turn Angle</source>
        <comment>Label1</comment>
        <translation>Skręt</translation>
    </message>
    <message>
        <source>0 pixels/sec</source>
        <comment>VLabel</comment>
        <translation>0 pikseli/s</translation>
    </message>
    <message>
        <source>0 degrees</source>
        <comment>ALabel</comment>
        <translation>0 stopni</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>StartLbl</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <comment>EndLbl</comment>
        <translation>Meta</translation>
    </message>
    <message>
        <source>0 Pixels</source>
        <comment>DistanceLbl</comment>
        <translation>0 pikseli</translation>
    </message>
    <message>
        <source>Msg</source>
        <comment>MsgLbl</comment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>ResetBtn</comment>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Use arrow keys or drag sliders above to </source>
        <comment>Memo1</comment>
        <translation>Strzałkami lub suwakami u góry</translation>
    </message>
    <message>
        <source>control speed and direction of the &quot;bug&quot;.   </source>
        <comment>Memo1</comment>
        <translation>sterujesz prędkością i kierunkiem</translation>
    </message>
    <message>
        <source>If the arrows keys on the numeric keypad </source>
        <comment>Memo1</comment>
        <translation>„żuczka”. Gdy używasz strzałek na</translation>
    </message>
    <message>
        <source>are used, the &quot;5&quot; key can be used to </source>
        <comment>Memo1</comment>
        <translation>klawiaturze numerycznej, klawisz „5”</translation>
    </message>
    <message>
        <source>returnthe  turn angle to zero.  The &quot;Z&quot; </source>
        <comment>Memo1</comment>
        <translation>zeruje kąt skrętu. Klawisz „Z”</translation>
    </message>
    <message>
        <source>also resets the turn angle to zero.</source>
        <comment>Memo1</comment>
        <translation>także zeruje kąt skrętu.</translation>
    </message>
    <message>
        <source>To &quot;race&quot;, pass through the Start gate </source>
        <comment>Memo1</comment>
        <translation>Aby się „ścigać”, przejedź przez</translation>
    </message>
    <message>
        <source>and the other 3 gates (without touching </source>
        <comment>Memo1</comment>
        <translation>bramkę startową i 3 pozostałe bramki</translation>
    </message>
    <message>
        <source>them!) in a clockwise direction and back </source>
        <comment>Memo1</comment>
        <translation>(nie dotykając ich!) zgodnie z ruchem</translation>
    </message>
    <message>
        <source>to the End line in the shortest possible </source>
        <comment>Memo1</comment>
        <translation>wskazówek zegara i wróć do linii mety</translation>
    </message>
    <message>
        <source>time and/or distance.   (My record is 19  </source>
        <comment>Memo1</comment>
        <translation>w jak najkrótszym czasie i/lub na jak</translation>
    </message>
    <message>
        <source>seconds and 1370 pixels traveled on a </source>
        <comment>Memo1</comment>
        <translation>najkrótszej trasie. (Mój rekord: 19</translation>
    </message>
    <message>
        <source>1024 x 768 screen.).</source>
        <comment>Memo1</comment>
        <translation>sekund i 1370 pikseli przy 1024 × 768.)</translation>
    </message>
    <message>
        <source>Version 2 add the  &quot;Bug Size&quot; group </source>
        <comment>Memo1</comment>
        <translation>Wersja 2 dodaje poniżej grupę</translation>
    </message>
    <message>
        <source>below which sets difficulty level by </source>
        <comment>Memo1</comment>
        <translation>„Rozmiar żuczka”, która ustala poziom</translation>
    </message>
    <message>
        <source>controling bug clearance thorugh the </source>
        <comment>Memo1</comment>
        <translation>trudności, określając, ile miejsca</translation>
    </message>
    <message>
        <source>gates.</source>
        <comment>Memo1</comment>
        <translation>ma żuczek w bramkach.</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button below to begin.</source>
        <comment>Memo1</comment>
        <translation>Kliknij „Start” poniżej, aby zacząć.</translation>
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
        <translation>Rozmiar żuczka</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>BugSizeGrp</comment>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Harder</source>
        <comment>BugSizeGrp</comment>
        <translation>Trudniejszy</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>BugSizeGrp</comment>
        <translation>Ekspert</translation>
    </message>
    <message>
        <source>Tarnwick, a race against the clock. Click here to visit the Tarnwick home page.</source>
        <translation>Tarnwick, wyścig z czasem. Kliknij tutaj, aby odwiedzić stronę domową gry Tarnwick.</translation>
    </message>
    <message>
        <source>0 pixels traveled</source>
        <translation>0 przejechanych pikseli</translation>
    </message>
    <message>
        <source>Speed=%1</source>
        <translation>Prędkość=%1</translation>
    </message>
    <message>
        <source>Turn angle=%1, Direction=%2</source>
        <translation>Skręt=%1, Kierunek=%2</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Meta!</translation>
    </message>
    <message>
        <source>Missed a gate, 10 minute penalty</source>
        <translation>Ominięta bramka, 10 minut kary</translation>
    </message>
    <message numerus="yes">
        <source>%1 pixels traveled</source>
        <translation>
            <numerusform>%1 przejechany piksel</numerusform>
            <numerusform>%1 przejechane piksele</numerusform>
            <numerusform>%1 przejechanych pikseli</numerusform>
        </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Nowy rekord!</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>StartLbl, where there is no room</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Controller connected: %1</source>
        <translation>Kontroler podłączony: %1</translation>
    </message>
    <message>
        <source>Controller disconnected: %1</source>
        <translation>Kontroler odłączony: %1</translation>
    </message>
    <message>
        <source>Race resumed</source>
        <translation>Wyścig wznowiony</translation>
    </message>
    <message>
        <source>Race started</source>
        <translation>Wyścig rozpoczęty</translation>
    </message>
</context>
</TS>
