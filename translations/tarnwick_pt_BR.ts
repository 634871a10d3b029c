<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Print the best laps and exit.</source>
        <translation>Mostra as melhores voltas e sai.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opções]</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -geometry, are passed on to the toolkit.</source>
        <translation>As opções do próprio Qt, como -platform, -style e -geometry, são repassadas ao Qt.</translation>
    </message>
    <message>
        <source>Tarnwick: steer a bug through five gates against the clock.</source>
        <translation>Tarnwick: conduza um inseto por cinco portas contra o relógio.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Tente “%1 --help” para mais informações.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>nenhuma tela onde mostrar a janela: nem DISPLAY nem WAYLAND_DISPLAY estão definidas.</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Race against your best lap</source>
        <translation>Correr contra sua melhor volta</translation>
    </message>
    <message>
        <source>Vibration</source>
        <translation>Vibração</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado após “%1”.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta o valor após “%1”.</translation>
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
    <name>RecordsDialog</name>
    <message>
        <source>Best laps…</source>
        <translation>Melhores voltas…</translation>
    </message>
    <message>
        <source>Forget best laps…</source>
        <translation>Apagar melhores voltas…</translation>
    </message>
    <message>
        <source>Best laps</source>
        <translation>Melhores voltas</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Salvas em %1</translation>
    </message>
    <message>
        <source>Forget best laps</source>
        <translation>Apagar melhores voltas</translation>
    </message>
    <message>
        <source>Forget every lap and best lap of every Bug Size? This cannot be undone.</source>
        <translation>Apagar todas as voltas e melhores voltas de todos os tamanhos de inseto? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>The best laps could not be forgotten on disk: %1 could not be written.</source>
        <translation>Não foi possível apagar as melhores voltas do disco: não foi possível gravar %1.</translation>
    </message>
    <message>
        <source>Progress: the clean laps&apos; times in the order run, with the best time so far</source>
        <translation>Progresso: os tempos das voltas sem penalidade na ordem em que foram feitas, com o melhor tempo até então</translation>
    </message>
    <message>
        <source>No lap without penalty yet</source>
        <translation>Ainda nenhuma volta sem penalidade</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Laps are not being kept: %1.</source>
        <translation>As voltas não estão sendo salvas: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Laps with penalty: %1</source>
        <translation>
            <numerusform>%1 volta com penalidade</numerusform>
            <numerusform>%1 voltas com penalidade</numerusform>
        </translation>
    </message>
    <message>
        <source>Best so far: %1; laps without penalty: %2</source>
        <translation>Melhor até agora: %1; voltas sem penalidade: %2</translation>
    </message>
</context>
<context>
    <name>RecordsTable</name>
    <message>
        <source>Bug Size</source>
        <translation>Tamanho do inseto</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Melhor tempo</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>Shortest distance</source>
        <translation>Menor distância</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Voltas</translation>
    </message>
    <message>
        <source>With penalty</source>
        <translation>Com penalidade</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tarnwick  Version 2.0</source>
        <comment>Form1</comment>
        <translation>Tarnwick versão 2.0</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>Label11</comment>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Turn Angle</source>
        <comment>Label1</comment>
        <translation>Giro</translation>
    </message>
    <message>
        <source>0 pixels/sec</source>
        <comment>VLabel</comment>
        <translation>0 pixels/s</translation>
    </message>
    <message>
        <source>0 degrees</source>
        <comment>ALabel</comment>
        <translation>0 graus</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>StartLbl</comment>
        <translation>Largada</translation>
    </message>
    <message>
        <source>End</source>
        <comment>EndLbl</comment>
        <translation>Chegada</translation>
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
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Use arrow keys or drag sliders above to </source>
        <comment>Memo1</comment>
        <translation>Use as setas ou arraste os controles</translation>
    </message>
    <message>
        <source>control speed and direction of the &quot;bug&quot;.   </source>
        <comment>Memo1</comment>
        <translation>acima para ajustar a velocidade e a</translation>
    </message>
    <message>
        <source>If the arrows keys on the numeric keypad </source>
        <comment>Memo1</comment>
        <translation>direção do “inseto”. Com as setas do</translation>
    </message>
    <message>
        <source>are used, the &quot;5&quot; key can be used to </source>
        <comment>Memo1</comment>
        <translation>teclado numérico, a tecla “5” volta</translation>
    </message>
    <message>
        <source>returnthe  turn angle to zero.  The &quot;Z&quot; </source>
        <comment>Memo1</comment>
        <translation>o ângulo de giro para zero. A tecla</translation>
    </message>
    <message>
        <source>also resets the turn angle to zero.</source>
        <comment>Memo1</comment>
        <translation>“Z” também zera o ângulo de giro.</translation>
    </message>
    <message>
        <source>To &quot;race&quot;, pass through the Start gate </source>
        <comment>Memo1</comment>
        <translation>Para “correr”, passe pela porta de</translation>
    </message>
    <message>
        <source>and the other 3 gates (without touching </source>
        <comment>Memo1</comment>
        <translation>largada e pelas outras 3 portas (sem</translation>
    </message>
    <message>
        <source>them!) in a clockwise direction and back </source>
        <comment>Memo1</comment>
        <translation>tocar nelas!) no sentido horário e</translation>
    </message>
    <message>
        <source>to the End line in the shortest possible </source>
        <comment>Memo1</comment>
        <translation>volte à linha de chegada no menor</translation>
    </message>
    <message>
        <source>time and/or distance.   (My record is 19  </source>
        <comment>Memo1</comment>
        <translation>tempo e/ou distância possível. (Meu</translation>
    </message>
    <message>
        <source>seconds and 1370 pixels traveled on a </source>
        <comment>Memo1</comment>
        <translation>recorde: 19 segundos e 1370 pixels</translation>
    </message>
    <message>
        <source>1024 x 768 screen.).</source>
        <comment>Memo1</comment>
        <translation>percorridos numa tela de 1024 x 768.)</translation>
    </message>
    <message>
        <source>Version 2 add the  &quot;Bug Size&quot; group </source>
        <comment>Memo1</comment>
        <translation>A versão 2 traz o grupo “Tamanho do</translation>
    </message>
    <message>
        <source>below which sets difficulty level by </source>
        <comment>Memo1</comment>
        <translation>inseto”, abaixo, que define o nível de</translation>
    </message>
    <message>
        <source>controling bug clearance thorugh the </source>
        <comment>Memo1</comment>
        <translation>dificuldade pela folga do inseto ao</translation>
    </message>
    <message>
        <source>gates.</source>
        <comment>Memo1</comment>
        <translation>passar pelas portas.</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button below to begin.</source>
        <comment>Memo1</comment>
        <translation>Clique em “Iniciar”, abaixo, para começar.</translation>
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
        <translation>Tamanho do inseto</translation>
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
        <translation>Especialista</translation>
    </message>
    <message>
        <source>Tarnwick, a race against the clock. Click here to visit the Tarnwick home page.</source>
        <translation>Tarnwick, uma corrida contra o relógio. Clique aqui para visitar a página do Tarnwick.</translation>
    </message>
    <message>
        <source>0 pixels traveled</source>
        <translation>0 pixel percorrido</translation>
    </message>
    <message>
        <source>Speed=%1</source>
        <translation>Velocidade=%1</translation>
    </message>
    <message>
        <source>Turn angle=%1, Direction=%2</source>
        <translation>Giro=%1, Direção=%2</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Concluído!</translation>
    </message>
    <message>
        <source>Missed a gate, 10 minute penalty</source>
        <translation>Faltou uma porta, 10 minutos de penalidade</translation>
    </message>
    <message numerus="yes">
        <source>%1 pixels traveled</source>
        <translation>
            <numerusform>%1 pixel percorrido</numerusform>
            <numerusform>%1 pixels percorridos</numerusform>
        </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Novo recorde!</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>StartLbl, where there is no room</comment>
        <translation>Início</translation>
    </message>
    <message>
        <source>Controller connected: %1</source>
        <translation>Controle conectado: %1</translation>
    </message>
    <message>
        <source>Controller disconnected: %1</source>
        <translation>Controle desconectado: %1</translation>
    </message>
    <message>
        <source>Race resumed</source>
        <translation>Corrida retomada</translation>
    </message>
    <message>
        <source>Race started</source>
        <translation>Corrida iniciada</translation>
    </message>
</context>
</TS>
