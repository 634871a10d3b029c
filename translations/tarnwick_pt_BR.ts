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
    <message>
        <source>A friend&apos;s lap to race (a .tarnwick-lap file).</source>
        <translation>A volta de um amigo para enfrentar (um arquivo .tarnwick-lap).</translation>
    </message>
</context>
<context>
    <name>FriendLap</name>
    <message>
        <source>As fast as the friend&apos;s lap</source>
        <translation>Tão rápida quanto a volta do amigo</translation>
    </message>
    <message>
        <source>%1 s faster than the friend&apos;s lap</source>
        <translation>%1 s mais rápida que a volta do amigo</translation>
    </message>
    <message>
        <source>%1 s slower than the friend&apos;s lap</source>
        <translation>%1 s mais lenta que a volta do amigo</translation>
    </message>
    <message>
        <source>As fast as %1&apos;s lap</source>
        <translation>Tão rápida quanto a volta de %1</translation>
    </message>
    <message>
        <source>%1 s faster than %2&apos;s lap</source>
        <translation>%1 s mais rápida que a volta de %2</translation>
    </message>
    <message>
        <source>%1 s slower than %2&apos;s lap</source>
        <translation>%1 s mais lenta que a volta de %2</translation>
    </message>
    <message>
        <source>A friend</source>
        <translation>Um amigo</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4 pixels, run %5</source>
        <translation>%1: %2, %3, %4 pixels, corrida em %5</translation>
    </message>
    <message>
        <source>The friend&apos;s lap raced</source>
        <translation>A volta do amigo em disputa</translation>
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
    <message>
        <source>Export best lap…</source>
        <translation>Exportar a melhor volta…</translation>
    </message>
    <message>
        <source>Race a friend&apos;s lap…</source>
        <translation>Correr contra a volta de um amigo…</translation>
    </message>
</context>
<context>
    <name>LapFile</name>
    <message>
        <source>the field “%1” is missing</source>
        <translation>falta o campo “%1”</translation>
    </message>
    <message>
        <source>the field “%1” does not hold a valid value</source>
        <translation>o campo “%1” não tem um valor válido</translation>
    </message>
    <message>
        <source>the path has more than %1 places</source>
        <translation>o trajeto tem mais de %1 posições</translation>
    </message>
    <message>
        <source>place %1 of the path is not a number</source>
        <translation>a posição %1 do trajeto não é um número</translation>
    </message>
    <message>
        <source>place %1 of the path is not in time order</source>
        <translation>a posição %1 do trajeto está fora da ordem cronológica</translation>
    </message>
    <message>
        <source>the path lasts longer than ten minutes</source>
        <translation>o trajeto dura mais de dez minutos</translation>
    </message>
    <message>
        <source>place %1 of the path lies outside the course</source>
        <translation>a posição %1 do trajeto fica fora do circuito</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>is a FIFO (named pipe), not a regular file</source>
        <translation>é uma FIFO (pipe nomeado), não um arquivo comum</translation>
    </message>
    <message>
        <source>is a socket, not a regular file</source>
        <translation>é um socket, não um arquivo comum</translation>
    </message>
    <message>
        <source>is a device, not a regular file</source>
        <translation>é um dispositivo, não um arquivo comum</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>is a symbolic link that leads nowhere</source>
        <translation>é um link simbólico quebrado</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>não existe</translation>
    </message>
    <message>
        <source>it %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, more than any lap file</source>
        <translation>tem mais de %1 bytes, mais que qualquer arquivo de volta</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>it is not a lap file (its text is not JSON)</source>
        <translation>não é um arquivo de volta (seu texto não é JSON)</translation>
    </message>
    <message>
        <source>it is not a lap file of Tarnwick</source>
        <translation>não é um arquivo de volta do Tarnwick</translation>
    </message>
    <message>
        <source>it was written by a newer version of Tarnwick (lap file version %1)</source>
        <translation>foi criado por uma versão mais recente do Tarnwick (versão %1 do arquivo de volta)</translation>
    </message>
    <message>
        <source>the player&apos;s name is longer than %1 characters</source>
        <translation>o nome do jogador tem mais de %1 caracteres</translation>
    </message>
    <message>
        <source>The lap file %1 cannot be raced: %2.</source>
        <translation>Não é possível correr contra a volta do arquivo %1: %2.</translation>
    </message>
    <message>
        <source>The lap could not be saved as %1: it %2.</source>
        <translation>Não foi possível salvar a volta como %1: %2.</translation>
    </message>
</context>
<context>
    <name>LapSharing</name>
    <message>
        <source>Export best lap</source>
        <translation>Exportar a melhor volta</translation>
    </message>
    <message>
        <source>Tarnwick laps (*.%1)</source>
        <translation>Voltas do Tarnwick (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Your name, shown to the friends who race your laps (it may stay empty):</source>
        <translation>Seu nome, mostrado aos amigos que correm contra suas voltas (pode ficar vazio):</translation>
    </message>
    <message>
        <source>Race a friend&apos;s lap</source>
        <translation>Correr contra a volta de um amigo</translation>
    </message>
    <message>
        <source>There is no best lap of %1 to export yet.</source>
        <translation>Ainda não há melhor volta de %1 para exportar.</translation>
    </message>
    <message>
        <source>The best lap of %1 has no ghost&apos;s path to export: it was run before paths were kept, or its path was lost. Your next best lap of %1 will have one.</source>
        <translation>A melhor volta de %1 não tem trajeto de fantasma para exportar: ela foi corrida antes de os trajetos serem guardados, ou seu trajeto se perdeu. Sua próxima melhor volta de %1 terá um.</translation>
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
        <translation>%1; foi guardado como %2 e %3</translation>
    </message>
    <message>
        <source>%1 and cannot be moved aside (%2); it is left as it is</source>
        <translation>%1 e não pode ser renomeado (%2); foi mantido como está</translation>
    </message>
    <message>
        <source>the best lap&apos;s path</source>
        <translation>o arquivo do trajeto da melhor volta</translation>
    </message>
    <message>
        <source>the best laps file</source>
        <translation>o arquivo de melhores voltas</translation>
    </message>
    <message>
        <source>cannot be understood (%1)</source>
        <translation>não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>%1; it is left as it is</source>
        <translation>%1; foi mantido como está</translation>
    </message>
    <message>
        <source>the settings file</source>
        <translation>o arquivo de configurações</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 no byte %2</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is repeated at byte %2</source>
        <translation>a chave “%1” se repete no byte %2</translation>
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
        <translation>não há número de versão</translation>
    </message>
    <message>
        <source>was written by a newer version of the game (format %1)</source>
        <translation>foi criado por uma versão mais recente do jogo (formato %1)</translation>
    </message>
    <message>
        <source>no list of laps</source>
        <translation>não há lista de voltas</translation>
    </message>
    <message>
        <source>the folded laps are not understood</source>
        <translation>as voltas agrupadas não podem ser lidas</translation>
    </message>
    <message>
        <source>lap %1 is not understood</source>
        <translation>a volta %1 não pode ser lida</translation>
    </message>
    <message>
        <source>there is no home folder to keep the best laps in (%1), so the game keeps them in memory only, as long as it runs; they would be kept in %2</source>
        <translation>não há pasta pessoal onde guardar as melhores voltas (%1), então o jogo as mantém só na memória enquanto estiver aberto; elas seriam guardadas em %2</translation>
    </message>
    <message>
        <source>none is given</source>
        <translation>nenhuma foi indicada</translation>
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
        <translation>Melhores voltas…</translation>
    </message>
    <message>
        <source>Forget best laps…</source>
        <translation>Excluir melhores voltas…</translation>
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
        <translation>Excluir melhores voltas</translation>
    </message>
    <message>
        <source>Forget every lap and best lap of every Bug Size? This cannot be undone.</source>
        <translation>Excluir todas as voltas e melhores voltas de todos os tamanhos de inseto? Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>The best laps could not be forgotten on disk: %1 could not be written.</source>
        <translation>Não foi possível excluir as melhores voltas do disco: não foi possível gravar %1.</translation>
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
        <source>Export best lap…</source>
        <translation>Exportar a melhor volta…</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Volta</translation>
    </message>
    <message>
        <source>Best so far: %1; laps without penalty: %2</source>
        <translation>Melhor tempo até agora: %1; voltas sem penalidade: %2</translation>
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
