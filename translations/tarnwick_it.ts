<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Print the best laps and exit.</source>
        <translation>Stampa i giri migliori ed esce.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opzioni]</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -geometry, are passed on to the toolkit.</source>
        <translation>Le opzioni proprie di Qt, come -platform, -style e -geometry, vengono passate a Qt.</translation>
    </message>
    <message>
        <source>Tarnwick: steer a bug through five gates against the clock.</source>
        <translation>Tarnwick: guida un insetto attraverso cinque porte, contro il tempo.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Usa «%1 --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>nessuno schermo su cui mostrare la finestra: non è impostata né DISPLAY né WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>A friend&apos;s lap to race (a .tarnwick-lap file).</source>
        <translation>Il giro di un amico da sfidare (un file .tarnwick-lap).</translation>
    </message>
</context>
<context>
    <name>FriendLap</name>
    <message>
        <source>As fast as the friend&apos;s lap</source>
        <translation>Veloce quanto il giro dell’amico</translation>
    </message>
    <message>
        <source>%1 s faster than the friend&apos;s lap</source>
        <translation>%1 s più veloce del giro dell’amico</translation>
    </message>
    <message>
        <source>%1 s slower than the friend&apos;s lap</source>
        <translation>%1 s più lento del giro dell’amico</translation>
    </message>
    <message>
        <source>As fast as %1&apos;s lap</source>
        <translation>Veloce quanto il giro di %1</translation>
    </message>
    <message>
        <source>%1 s faster than %2&apos;s lap</source>
        <translation>%1 s più veloce del giro di %2</translation>
    </message>
    <message>
        <source>%1 s slower than %2&apos;s lap</source>
        <translation>%1 s più lento del giro di %2</translation>
    </message>
    <message>
        <source>A friend</source>
        <translation>Un amico</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4 pixels, run %5</source>
        <translation>%1: %2, %3, %4 pixel, corso il %5</translation>
    </message>
    <message>
        <source>The friend&apos;s lap raced</source>
        <translation>Sfida al giro dell’amico</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Race against your best lap</source>
        <translation>Corri contro il tuo giro migliore</translation>
    </message>
    <message>
        <source>Vibration</source>
        <translation>Vibrazione</translation>
    </message>
    <message>
        <source>Export best lap…</source>
        <translation>Esporta il giro migliore…</translation>
    </message>
    <message>
        <source>Race a friend&apos;s lap…</source>
        <translation>Sfida il giro di un amico…</translation>
    </message>
</context>
<context>
    <name>LapFile</name>
    <message>
        <source>the field “%1” is missing</source>
        <translation>manca il campo «%1»</translation>
    </message>
    <message>
        <source>the field “%1” does not hold a valid value</source>
        <translation>il campo «%1» non ha un valore valido</translation>
    </message>
    <message>
        <source>the path has more than %1 places</source>
        <translation>il percorso ha più di %1 posizioni</translation>
    </message>
    <message>
        <source>place %1 of the path is not a number</source>
        <translation>la posizione %1 del percorso non è un numero</translation>
    </message>
    <message>
        <source>place %1 of the path is not in time order</source>
        <translation>la posizione %1 del percorso non è in ordine cronologico</translation>
    </message>
    <message>
        <source>the path lasts longer than ten minutes</source>
        <translation>il percorso dura più di dieci minuti</translation>
    </message>
    <message>
        <source>place %1 of the path lies outside the course</source>
        <translation>la posizione %1 del percorso è fuori dal circuito</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>is a FIFO (named pipe), not a regular file</source>
        <translation>è una FIFO (pipe con nome), non un file normale</translation>
    </message>
    <message>
        <source>is a socket, not a regular file</source>
        <translation>è un socket, non un file normale</translation>
    </message>
    <message>
        <source>is a device, not a regular file</source>
        <translation>è un dispositivo, non un file normale</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>is a symbolic link that leads nowhere</source>
        <translation>è un collegamento simbolico interrotto</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <source>it %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, more than any lap file</source>
        <translation>supera i %1 byte, più di qualsiasi file di giro</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>non può essere letto</translation>
    </message>
    <message>
        <source>it is not a lap file (its text is not JSON)</source>
        <translation>non è un file di giro (il suo testo non è JSON)</translation>
    </message>
    <message>
        <source>it is not a lap file of Tarnwick</source>
        <translation>non è un file di giro di Tarnwick</translation>
    </message>
    <message>
        <source>it was written by a newer version of Tarnwick (lap file version %1)</source>
        <translation>è stato scritto da una versione più recente di Tarnwick (versione del file di giro %1)</translation>
    </message>
    <message>
        <source>the player&apos;s name is longer than %1 characters</source>
        <translation>il nome del giocatore supera i %1 caratteri</translation>
    </message>
    <message>
        <source>The lap file %1 cannot be raced: %2.</source>
        <translation>Impossibile sfidare il file di giro %1: %2.</translation>
    </message>
    <message>
        <source>The lap could not be saved as %1: it %2.</source>
        <translation>Impossibile salvare il giro come %1: %2.</translation>
    </message>
</context>
<context>
    <name>LapSharing</name>
    <message>
        <source>Export best lap</source>
        <translation>Esporta il giro migliore</translation>
    </message>
    <message>
        <source>Tarnwick laps (*.%1)</source>
        <translation>Giri di Tarnwick (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Your name, shown to the friends who race your laps (it may stay empty):</source>
        <translation>Il tuo nome, mostrato agli amici che sfidano i tuoi giri (può restare vuoto):</translation>
    </message>
    <message>
        <source>Race a friend&apos;s lap</source>
        <translation>Sfida il giro di un amico</translation>
    </message>
    <message>
        <source>There is no best lap of %1 to export yet.</source>
        <translation>Non c’è ancora un giro migliore di %1 da esportare.</translation>
    </message>
    <message>
        <source>The best lap of %1 has no ghost&apos;s path to export: it was run before paths were kept, or its path was lost. Your next best lap of %1 will have one.</source>
        <translation>Il giro migliore di %1 non ha un percorso del fantasma da esportare: è stato corso prima che i percorsi venissero salvati, oppure il suo percorso è andato perso. Il tuo prossimo giro migliore di %1 ne avrà uno.</translation>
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
        <translation>%1; è stato conservato come %2 e %3</translation>
    </message>
    <message>
        <source>%1 and cannot be moved aside (%2); it is left as it is</source>
        <translation>%1 e non può essere rinominato (%2); viene lasciato com’è</translation>
    </message>
    <message>
        <source>the best lap&apos;s path</source>
        <translation>il file del percorso del giro migliore</translation>
    </message>
    <message>
        <source>the best laps file</source>
        <translation>il file dei giri migliori</translation>
    </message>
    <message>
        <source>cannot be understood (%1)</source>
        <translation>non è leggibile (%1)</translation>
    </message>
    <message>
        <source>%1; it is left as it is</source>
        <translation>%1; viene lasciato com’è</translation>
    </message>
    <message>
        <source>the settings file</source>
        <translation>il file delle impostazioni</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 al byte %2</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is repeated at byte %2</source>
        <translation>la chiave «%1» è ripetuta al byte %2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valore inatteso dopo «%1».</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Manca il valore dopo «%1».</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argomenti:</translation>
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
        <translation>manca il numero di versione</translation>
    </message>
    <message>
        <source>was written by a newer version of the game (format %1)</source>
        <translation>è stato scritto da una versione più recente del gioco (formato %1)</translation>
    </message>
    <message>
        <source>no list of laps</source>
        <translation>manca l’elenco dei giri</translation>
    </message>
    <message>
        <source>the folded laps are not understood</source>
        <translation>i giri raggruppati non sono leggibili</translation>
    </message>
    <message>
        <source>lap %1 is not understood</source>
        <translation>il giro %1 non è leggibile</translation>
    </message>
    <message>
        <source>there is no home folder to keep the best laps in (%1), so the game keeps them in memory only, as long as it runs; they would be kept in %2</source>
        <translation>non c’è una cartella home in cui salvare i giri migliori (%1), quindi il gioco li tiene solo in memoria finché è aperto; verrebbero salvati in %2</translation>
    </message>
    <message>
        <source>none is given</source>
        <translation>non ne è indicata nessuna</translation>
    </message>
    <message>
        <source>%1 (normally %2)</source>
        <translation>%1 (di solito %2)</translation>
    </message>
</context>
<context>
    <name>RecordsDialog</name>
    <message>
        <source>Best laps…</source>
        <translation>Giri migliori…</translation>
    </message>
    <message>
        <source>Forget best laps…</source>
        <translation>Elimina i giri migliori…</translation>
    </message>
    <message>
        <source>Best laps</source>
        <translation>Giri migliori</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Salvati in %1</translation>
    </message>
    <message>
        <source>Forget best laps</source>
        <translation>Elimina i giri migliori</translation>
    </message>
    <message>
        <source>Forget every lap and best lap of every Bug Size? This cannot be undone.</source>
        <translation>Eliminare tutti i giri e i giri migliori di ogni dimensione dell’insetto? L’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>The best laps could not be forgotten on disk: %1 could not be written.</source>
        <translation>Impossibile eliminare i giri migliori dal disco: non è stato possibile scrivere %1.</translation>
    </message>
    <message>
        <source>Progress: the clean laps&apos; times in the order run, with the best time so far</source>
        <translation>Andamento: i tempi dei giri senza penalità nell’ordine in cui sono stati corsi, con il miglior tempo fino a quel momento</translation>
    </message>
    <message>
        <source>No lap without penalty yet</source>
        <translation>Ancora nessun giro senza penalità</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Laps are not being kept: %1.</source>
        <translation>I giri non vengono salvati: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Laps with penalty: %1</source>
        <translation>
            <numerusform>%1 giro con penalità</numerusform>
            <numerusform>%1 giri con penalità</numerusform>
        </translation>
    </message>
    <message>
        <source>Export best lap…</source>
        <translation>Esporta il giro migliore…</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Best so far: %1; laps without penalty: %2</source>
        <translation>Miglior tempo finora: %1; giri senza penalità: %2</translation>
    </message>
</context>
<context>
    <name>RecordsTable</name>
    <message>
        <source>Bug Size</source>
        <translation>Dimensione insetto</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Miglior tempo</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Shortest distance</source>
        <translation>Distanza minima</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Giri</translation>
    </message>
    <message>
        <source>With penalty</source>
        <translation>Con penalità</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tarnwick  Version 2.0</source>
        <comment>Form1</comment>
        <translation>Tarnwick versione 2.0</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>Label11</comment>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Turn Angle</source>
        <comment>Label1</comment>
        <translation>Sterzata</translation>
    </message>
    <message>
        <source>0 pixels/sec</source>
        <comment>VLabel</comment>
        <translation>0 pixel/s</translation>
    </message>
    <message>
        <source>0 degrees</source>
        <comment>ALabel</comment>
        <translation>0 gradi</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>StartLbl</comment>
        <translation>Partenza</translation>
    </message>
    <message>
        <source>End</source>
        <comment>EndLbl</comment>
        <translation>Arrivo</translation>
    </message>
    <message>
        <source>0 Pixels</source>
        <comment>DistanceLbl</comment>
        <translation>0 pixel</translation>
    </message>
    <message>
        <source>Msg</source>
        <comment>MsgLbl</comment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>ResetBtn</comment>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Use arrow keys or drag sliders above to </source>
        <comment>Memo1</comment>
        <translation>Usa le frecce o trascina i cursori in</translation>
    </message>
    <message>
        <source>control speed and direction of the &quot;bug&quot;.   </source>
        <comment>Memo1</comment>
        <translation>alto per regolare velocità e direzione</translation>
    </message>
    <message>
        <source>If the arrows keys on the numeric keypad </source>
        <comment>Memo1</comment>
        <translation>dell’«insetto». Con le frecce del</translation>
    </message>
    <message>
        <source>are used, the &quot;5&quot; key can be used to </source>
        <comment>Memo1</comment>
        <translation>tastierino numerico, il tasto «5»</translation>
    </message>
    <message>
        <source>returnthe  turn angle to zero.  The &quot;Z&quot; </source>
        <comment>Memo1</comment>
        <translation>riporta a zero l’angolo di sterzata.</translation>
    </message>
    <message>
        <source>also resets the turn angle to zero.</source>
        <comment>Memo1</comment>
        <translation>Anche il tasto «Z» lo azzera.</translation>
    </message>
    <message>
        <source>To &quot;race&quot;, pass through the Start gate </source>
        <comment>Memo1</comment>
        <translation>Per «correre», passa dalla porta di</translation>
    </message>
    <message>
        <source>and the other 3 gates (without touching </source>
        <comment>Memo1</comment>
        <translation>partenza e dalle altre 3 porte (senza</translation>
    </message>
    <message>
        <source>them!) in a clockwise direction and back </source>
        <comment>Memo1</comment>
        <translation>toccarle!) in senso orario e torna</translation>
    </message>
    <message>
        <source>to the End line in the shortest possible </source>
        <comment>Memo1</comment>
        <translation>alla linea d’arrivo nel minor tempo</translation>
    </message>
    <message>
        <source>time and/or distance.   (My record is 19  </source>
        <comment>Memo1</comment>
        <translation>e/o con la minor distanza possibile.</translation>
    </message>
    <message>
        <source>seconds and 1370 pixels traveled on a </source>
        <comment>Memo1</comment>
        <translation>(Il mio record: 19 secondi e 1370 pixel</translation>
    </message>
    <message>
        <source>1024 x 768 screen.).</source>
        <comment>Memo1</comment>
        <translation>percorsi su uno schermo 1024 x 768.)</translation>
    </message>
    <message>
        <source>Version 2 add the  &quot;Bug Size&quot; group </source>
        <comment>Memo1</comment>
        <translation>La versione 2 aggiunge il gruppo</translation>
    </message>
    <message>
        <source>below which sets difficulty level by </source>
        <comment>Memo1</comment>
        <translation>«Dimensione insetto» qui sotto, che</translation>
    </message>
    <message>
        <source>controling bug clearance thorugh the </source>
        <comment>Memo1</comment>
        <translation>regola la difficoltà con il margine</translation>
    </message>
    <message>
        <source>gates.</source>
        <comment>Memo1</comment>
        <translation>dell’insetto tra i pali delle porte.</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button below to begin.</source>
        <comment>Memo1</comment>
        <translation>Per iniziare, fai clic su «Avvia».</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>StartBtn</comment>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Panel1</source>
        <comment>Panel1</comment>
        <translation>Panel1</translation>
    </message>
    <message>
        <source>Bug Size</source>
        <comment>BugSizeGrp</comment>
        <translation>Dimensione insetto</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>BugSizeGrp</comment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Harder</source>
        <comment>BugSizeGrp</comment>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>BugSizeGrp</comment>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>Tarnwick, a race against the clock. Click here to visit the Tarnwick home page.</source>
        <translation>Tarnwick, una corsa contro il tempo. Fai clic qui per visitare la pagina di Tarnwick.</translation>
    </message>
    <message>
        <source>0 pixels traveled</source>
        <translation>0 pixel percorsi</translation>
    </message>
    <message>
        <source>Speed=%1</source>
        <translation>Velocità=%1</translation>
    </message>
    <message>
        <source>Turn angle=%1, Direction=%2</source>
        <translation>Sterzata=%1, Direzione=%2</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Traguardo!</translation>
    </message>
    <message>
        <source>Missed a gate, 10 minute penalty</source>
        <translation>Porta mancata, 10 minuti di penalità</translation>
    </message>
    <message numerus="yes">
        <source>%1 pixels traveled</source>
        <translation>
            <numerusform>%1 pixel percorso</numerusform>
            <numerusform>%1 pixel percorsi</numerusform>
        </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Nuovo record!</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>StartLbl, where there is no room</comment>
        <translation>Via</translation>
    </message>
    <message>
        <source>Controller connected: %1</source>
        <translation>Controller collegato: %1</translation>
    </message>
    <message>
        <source>Controller disconnected: %1</source>
        <translation>Controller scollegato: %1</translation>
    </message>
    <message>
        <source>Race resumed</source>
        <translation>Corsa ripresa</translation>
    </message>
    <message>
        <source>Race started</source>
        <translation>Corsa iniziata</translation>
    </message>
</context>
</TS>
