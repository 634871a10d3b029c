<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Print the best laps and exit.</source>
        <translation>Mostrar las mejores vueltas y salir.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -geometry, are passed on to the toolkit.</source>
        <translation>Las opciones propias de Qt, como -platform, -style y -geometry, se pasan a Qt.</translation>
    </message>
    <message>
        <source>Tarnwick: steer a bug through five gates against the clock.</source>
        <translation>Tarnwick: guíe un bicho por cinco puertas contra el reloj.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>no hay pantalla donde mostrar la ventana: no están definidas ni DISPLAY ni WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>A friend&apos;s lap to race (a .tarnwick-lap file).</source>
        <translation>La vuelta de un amigo contra la que correr (un archivo .tarnwick-lap).</translation>
    </message>
</context>
<context>
    <name>FriendLap</name>
    <message>
        <source>As fast as the friend&apos;s lap</source>
        <translation>Tan rápida como la vuelta del amigo</translation>
    </message>
    <message>
        <source>%1 s faster than the friend&apos;s lap</source>
        <translation>%1 s más rápida que la vuelta del amigo</translation>
    </message>
    <message>
        <source>%1 s slower than the friend&apos;s lap</source>
        <translation>%1 s más lenta que la vuelta del amigo</translation>
    </message>
    <message>
        <source>As fast as %1&apos;s lap</source>
        <translation>Tan rápida como la vuelta de %1</translation>
    </message>
    <message>
        <source>%1 s faster than %2&apos;s lap</source>
        <translation>%1 s más rápida que la vuelta de %2</translation>
    </message>
    <message>
        <source>%1 s slower than %2&apos;s lap</source>
        <translation>%1 s más lenta que la vuelta de %2</translation>
    </message>
    <message>
        <source>A friend</source>
        <translation>Un amigo</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4 pixels, run %5</source>
        <translation>%1: %2, %3, %4 píxeles, corrida el %5</translation>
    </message>
    <message>
        <source>The friend&apos;s lap raced</source>
        <translation>La vuelta del amigo contra la que corre</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Race against your best lap</source>
        <translation>Correr contra su mejor vuelta</translation>
    </message>
    <message>
        <source>Vibration</source>
        <translation>Vibración</translation>
    </message>
    <message>
        <source>Export best lap…</source>
        <translation>Exportar la mejor vuelta…</translation>
    </message>
    <message>
        <source>Race a friend&apos;s lap…</source>
        <translation>Correr contra la vuelta de un amigo…</translation>
    </message>
</context>
<context>
    <name>LapFile</name>
    <message>
        <source>the field “%1” is missing</source>
        <translation>falta el campo «%1»</translation>
    </message>
    <message>
        <source>the field “%1” does not hold a valid value</source>
        <translation>el campo «%1» no tiene un valor válido</translation>
    </message>
    <message>
        <source>the path has more than %1 places</source>
        <translation>el recorrido tiene más de %1 posiciones</translation>
    </message>
    <message>
        <source>place %1 of the path is not a number</source>
        <translation>la posición %1 del recorrido no es un número</translation>
    </message>
    <message>
        <source>place %1 of the path is not in time order</source>
        <translation>la posición %1 del recorrido no sigue el orden del tiempo</translation>
    </message>
    <message>
        <source>the path lasts longer than ten minutes</source>
        <translation>el recorrido dura más de diez minutos</translation>
    </message>
    <message>
        <source>place %1 of the path lies outside the course</source>
        <translation>la posición %1 del recorrido está fuera del circuito</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>is a FIFO (named pipe), not a regular file</source>
        <translation>es un FIFO (tubería con nombre), no un archivo normal</translation>
    </message>
    <message>
        <source>is a socket, not a regular file</source>
        <translation>es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>is a device, not a regular file</source>
        <translation>es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>is a symbolic link that leads nowhere</source>
        <translation>es un enlace simbólico que no lleva a ninguna parte</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>it %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, more than any lap file</source>
        <translation>ocupa más de %1 bytes, más que cualquier archivo de vuelta</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>it is not a lap file (its text is not JSON)</source>
        <translation>no es un archivo de vuelta (su texto no es JSON)</translation>
    </message>
    <message>
        <source>it is not a lap file of Tarnwick</source>
        <translation>no es un archivo de vuelta de Tarnwick</translation>
    </message>
    <message>
        <source>it was written by a newer version of Tarnwick (lap file version %1)</source>
        <translation>la escribió una versión más reciente de Tarnwick (versión de archivo de vuelta %1)</translation>
    </message>
    <message>
        <source>the player&apos;s name is longer than %1 characters</source>
        <translation>el nombre del jugador tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>The lap file %1 cannot be raced: %2.</source>
        <translation>No se puede correr contra el archivo de vuelta %1: %2.</translation>
    </message>
    <message>
        <source>The lap could not be saved as %1: it %2.</source>
        <translation>No se pudo guardar la vuelta como %1: %2.</translation>
    </message>
</context>
<context>
    <name>LapSharing</name>
    <message>
        <source>Export best lap</source>
        <translation>Exportar la mejor vuelta</translation>
    </message>
    <message>
        <source>Tarnwick laps (*.%1)</source>
        <translation>Vueltas de Tarnwick (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Your name, shown to the friends who race your laps (it may stay empty):</source>
        <translation>Su nombre, que verán los amigos que corran contra sus vueltas (puede quedar vacío):</translation>
    </message>
    <message>
        <source>Race a friend&apos;s lap</source>
        <translation>Correr contra la vuelta de un amigo</translation>
    </message>
    <message>
        <source>There is no best lap of %1 to export yet.</source>
        <translation>Todavía no hay una mejor vuelta en %1 que exportar.</translation>
    </message>
    <message>
        <source>The best lap of %1 has no ghost&apos;s path to export: it was run before paths were kept, or its path was lost. Your next best lap of %1 will have one.</source>
        <translation>La mejor vuelta en %1 no tiene recorrido de fantasma que exportar: se corrió antes de que se guardaran los recorridos, o su recorrido se perdió. Su próxima mejor vuelta en %1 lo tendrá.</translation>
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
        <translation>%1; se ha guardado como %2 y %3</translation>
    </message>
    <message>
        <source>%1 and cannot be moved aside (%2); it is left as it is</source>
        <translation>%1 y no se puede apartar (%2); se deja como está</translation>
    </message>
    <message>
        <source>the best lap&apos;s path</source>
        <translation>el archivo del recorrido de la mejor vuelta</translation>
    </message>
    <message>
        <source>the best laps file</source>
        <translation>el archivo de las mejores vueltas</translation>
    </message>
    <message>
        <source>cannot be understood (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>%1; it is left as it is</source>
        <translation>%1; se deja como está</translation>
    </message>
    <message>
        <source>the settings file</source>
        <translation>el archivo de ajustes</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 en el byte %2</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is repeated at byte %2</source>
        <translation>la clave «%1» se repite en el byte %2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado tras «%1».</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta el valor tras «%1».</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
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
        <translation>no tiene número de versión</translation>
    </message>
    <message>
        <source>was written by a newer version of the game (format %1)</source>
        <translation>lo escribió una versión más nueva del juego (formato %1)</translation>
    </message>
    <message>
        <source>no list of laps</source>
        <translation>no tiene lista de vueltas</translation>
    </message>
    <message>
        <source>the folded laps are not understood</source>
        <translation>las vueltas agrupadas no se pueden leer</translation>
    </message>
    <message>
        <source>lap %1 is not understood</source>
        <translation>la vuelta %1 no se puede leer</translation>
    </message>
    <message>
        <source>there is no home folder to keep the best laps in (%1), so the game keeps them in memory only, as long as it runs; they would be kept in %2</source>
        <translation>no hay carpeta personal donde guardar las mejores vueltas (%1), así que el juego solo las guarda en memoria mientras se ejecuta; se guardarían en %2</translation>
    </message>
    <message>
        <source>none is given</source>
        <translation>no se indica ninguna</translation>
    </message>
    <message>
        <source>%1 (normally %2)</source>
        <translation>%1 (normalmente %2)</translation>
    </message>
</context>
<context>
    <name>RecordsDialog</name>
    <message>
        <source>Best laps…</source>
        <translation>Mejores vueltas…</translation>
    </message>
    <message>
        <source>Forget best laps…</source>
        <translation>Borrar las mejores vueltas…</translation>
    </message>
    <message>
        <source>Best laps</source>
        <translation>Mejores vueltas</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Guardadas en %1</translation>
    </message>
    <message>
        <source>Forget best laps</source>
        <translation>Borrar las mejores vueltas</translation>
    </message>
    <message>
        <source>Forget every lap and best lap of every Bug Size? This cannot be undone.</source>
        <translation>¿Borrar todas las vueltas y mejores vueltas de cada tamaño del bicho? No se puede deshacer.</translation>
    </message>
    <message>
        <source>The best laps could not be forgotten on disk: %1 could not be written.</source>
        <translation>No se pudieron borrar las mejores vueltas del disco: no se pudo escribir %1.</translation>
    </message>
    <message>
        <source>Progress: the clean laps&apos; times in the order run, with the best time so far</source>
        <translation>Progreso: los tiempos de las vueltas sin penalización en el orden en que se corrieron, con el mejor tiempo hasta entonces</translation>
    </message>
    <message>
        <source>No lap without penalty yet</source>
        <translation>Todavía no hay vueltas sin penalización</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Laps are not being kept: %1.</source>
        <translation>Las vueltas no se están guardando: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Laps with penalty: %1</source>
        <translation>
            <numerusform>%1 vuelta con penalización</numerusform>
            <numerusform>%1 vueltas con penalización</numerusform>
        </translation>
    </message>
    <message>
        <source>Export best lap…</source>
        <translation>Exportar la mejor vuelta…</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Vuelta</translation>
    </message>
    <message>
        <source>Best so far: %1; laps without penalty: %2</source>
        <translation>Mejor hasta ahora: %1; vueltas sin penalización: %2</translation>
    </message>
</context>
<context>
    <name>RecordsTable</name>
    <message>
        <source>Bug Size</source>
        <translation>Tamaño del bicho</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Shortest distance</source>
        <translation>Distancia más corta</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Vueltas</translation>
    </message>
    <message>
        <source>With penalty</source>
        <translation>Con penalización</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tarnwick  Version 2.0</source>
        <comment>Form1</comment>
        <translation>Tarnwick versión 2.0</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>Label11</comment>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Turn Angle</source>
        <comment>Label1</comment>
        <translation>Giro</translation>
    </message>
    <message>
        <source>0 pixels/sec</source>
        <comment>VLabel</comment>
        <translation>0 píxeles/s</translation>
    </message>
    <message>
        <source>0 degrees</source>
        <comment>ALabel</comment>
        <translation>0 grados</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>StartLbl</comment>
        <translation>Salida</translation>
    </message>
    <message>
        <source>End</source>
        <comment>EndLbl</comment>
        <translation>Meta</translation>
    </message>
    <message>
        <source>0 Pixels</source>
        <comment>DistanceLbl</comment>
        <translation>0 píxeles</translation>
    </message>
    <message>
        <source>Msg</source>
        <comment>MsgLbl</comment>
        <translation>Msj</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>ResetBtn</comment>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Use arrow keys or drag sliders above to </source>
        <comment>Memo1</comment>
        <translation>Use las flechas o arrastre los controles</translation>
    </message>
    <message>
        <source>control speed and direction of the &quot;bug&quot;.   </source>
        <comment>Memo1</comment>
        <translation>de arriba para regular la velocidad y la</translation>
    </message>
    <message>
        <source>If the arrows keys on the numeric keypad </source>
        <comment>Memo1</comment>
        <translation>dirección del «bicho». Con las flechas</translation>
    </message>
    <message>
        <source>are used, the &quot;5&quot; key can be used to </source>
        <comment>Memo1</comment>
        <translation>del teclado numérico, la tecla «5»</translation>
    </message>
    <message>
        <source>returnthe  turn angle to zero.  The &quot;Z&quot; </source>
        <comment>Memo1</comment>
        <translation>devuelve el ángulo de giro a cero. La</translation>
    </message>
    <message>
        <source>also resets the turn angle to zero.</source>
        <comment>Memo1</comment>
        <translation>tecla «Z» también lo devuelve a cero.</translation>
    </message>
    <message>
        <source>To &quot;race&quot;, pass through the Start gate </source>
        <comment>Memo1</comment>
        <translation>Para «correr», pase por la puerta de</translation>
    </message>
    <message>
        <source>and the other 3 gates (without touching </source>
        <comment>Memo1</comment>
        <translation>salida y las otras 3 puertas (¡sin</translation>
    </message>
    <message>
        <source>them!) in a clockwise direction and back </source>
        <comment>Memo1</comment>
        <translation>tocarlas!) en el sentido del reloj y</translation>
    </message>
    <message>
        <source>to the End line in the shortest possible </source>
        <comment>Memo1</comment>
        <translation>vuelva a la línea de meta en el menor</translation>
    </message>
    <message>
        <source>time and/or distance.   (My record is 19  </source>
        <comment>Memo1</comment>
        <translation>tiempo y/o la menor distancia posibles.</translation>
    </message>
    <message>
        <source>seconds and 1370 pixels traveled on a </source>
        <comment>Memo1</comment>
        <translation>(Mi récord: 19 segundos y 1370 píxeles</translation>
    </message>
    <message>
        <source>1024 x 768 screen.).</source>
        <comment>Memo1</comment>
        <translation>en una pantalla de 1024 x 768.)</translation>
    </message>
    <message>
        <source>Version 2 add the  &quot;Bug Size&quot; group </source>
        <comment>Memo1</comment>
        <translation>La versión 2 añade el grupo «Tamaño</translation>
    </message>
    <message>
        <source>below which sets difficulty level by </source>
        <comment>Memo1</comment>
        <translation>del bicho» de abajo, que fija la</translation>
    </message>
    <message>
        <source>controling bug clearance thorugh the </source>
        <comment>Memo1</comment>
        <translation>dificultad mediante el margen del bicho</translation>
    </message>
    <message>
        <source>gates.</source>
        <comment>Memo1</comment>
        <translation>entre los postes de las puertas.</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button below to begin.</source>
        <comment>Memo1</comment>
        <translation>Pulse el botón «Iniciar» para empezar.</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>StartBtn</comment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Panel1</source>
        <comment>Panel1</comment>
        <translation>Panel1</translation>
    </message>
    <message>
        <source>Bug Size</source>
        <comment>BugSizeGrp</comment>
        <translation>Tamaño del bicho</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>BugSizeGrp</comment>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Harder</source>
        <comment>BugSizeGrp</comment>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>BugSizeGrp</comment>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Tarnwick, a race against the clock. Click here to visit the Tarnwick home page.</source>
        <translation>Tarnwick, una carrera contra el reloj. Haga clic aquí para visitar la página de Tarnwick.</translation>
    </message>
    <message>
        <source>0 pixels traveled</source>
        <translation>0 píxeles recorridos</translation>
    </message>
    <message>
        <source>Speed=%1</source>
        <translation>Velocidad=%1</translation>
    </message>
    <message>
        <source>Turn angle=%1, Direction=%2</source>
        <translation>Giro=%1, dirección=%2</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>¡Terminado!</translation>
    </message>
    <message>
        <source>Missed a gate, 10 minute penalty</source>
        <translation>Se ha saltado una puerta: 10 minutos de penalización</translation>
    </message>
    <message numerus="yes">
        <source>%1 pixels traveled</source>
        <translation>
            <numerusform>%1 píxel recorrido</numerusform>
            <numerusform>%1 píxeles recorridos</numerusform>
        </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>¡Nuevo récord!</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>StartLbl, where there is no room</comment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Controller connected: %1</source>
        <translation>Mando conectado: %1</translation>
    </message>
    <message>
        <source>Controller disconnected: %1</source>
        <translation>Mando desconectado: %1</translation>
    </message>
    <message>
        <source>Race resumed</source>
        <translation>Carrera reanudada</translation>
    </message>
    <message>
        <source>Race started</source>
        <translation>Carrera iniciada</translation>
    </message>
</context>
</TS>
