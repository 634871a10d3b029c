<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Print the best laps and exit.</source>
        <translation>Afficher les meilleurs tours et quitter.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Usage&#xa0;: %1 [options]</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -geometry, are passed on to the toolkit.</source>
        <translation>Les options propres à Qt, comme -platform, -style et -geometry, sont transmises à Qt.</translation>
    </message>
    <message>
        <source>Tarnwick: steer a bug through five gates against the clock.</source>
        <translation>Tarnwick&#xa0;: guidez un insecte à travers cinq portes, contre la montre.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>aucun écran où afficher la fenêtre&#xa0;: ni DISPLAY ni WAYLAND_DISPLAY n’est défini.</translation>
    </message>
    <message>
        <source>A friend&apos;s lap to race (a .tarnwick-lap file).</source>
        <translation>Le tour d’un ami à affronter (un fichier .tarnwick-lap).</translation>
    </message>
</context>
<context>
    <name>FriendLap</name>
    <message>
        <source>As fast as the friend&apos;s lap</source>
        <translation>Aussi rapide que le tour de l’ami</translation>
    </message>
    <message>
        <source>%1 s faster than the friend&apos;s lap</source>
        <translation>%1 s plus rapide que le tour de l’ami</translation>
    </message>
    <message>
        <source>%1 s slower than the friend&apos;s lap</source>
        <translation>%1 s plus lent que le tour de l’ami</translation>
    </message>
    <message>
        <source>As fast as %1&apos;s lap</source>
        <translation>Aussi rapide que le tour de %1</translation>
    </message>
    <message>
        <source>%1 s faster than %2&apos;s lap</source>
        <translation>%1 s plus rapide que le tour de %2</translation>
    </message>
    <message>
        <source>%1 s slower than %2&apos;s lap</source>
        <translation>%1 s plus lent que le tour de %2</translation>
    </message>
    <message>
        <source>A friend</source>
        <translation>Un ami</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4 pixels, run %5</source>
        <translation>%1 : %2, %3, %4 pixels, couru le %5</translation>
    </message>
    <message>
        <source>The friend&apos;s lap raced</source>
        <translation>Le tour de l’ami affronté</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Race against your best lap</source>
        <translation>Courir contre votre meilleur tour</translation>
    </message>
    <message>
        <source>Vibration</source>
        <translation>Vibration</translation>
    </message>
    <message>
        <source>Export best lap…</source>
        <translation>Exporter le meilleur tour…</translation>
    </message>
    <message>
        <source>Race a friend&apos;s lap…</source>
        <translation>Affronter le tour d’un ami…</translation>
    </message>
</context>
<context>
    <name>LapFile</name>
    <message>
        <source>the field “%1” is missing</source>
        <translation>le champ « %1 » manque</translation>
    </message>
    <message>
        <source>the field “%1” does not hold a valid value</source>
        <translation>le champ « %1 » n’a pas de valeur valide</translation>
    </message>
    <message>
        <source>the path has more than %1 places</source>
        <translation>le trajet a plus de %1 positions</translation>
    </message>
    <message>
        <source>place %1 of the path is not a number</source>
        <translation>la position %1 du trajet n’est pas un nombre</translation>
    </message>
    <message>
        <source>place %1 of the path is not in time order</source>
        <translation>la position %1 du trajet n’est pas dans l’ordre du temps</translation>
    </message>
    <message>
        <source>the path lasts longer than ten minutes</source>
        <translation>le trajet dure plus de dix minutes</translation>
    </message>
    <message>
        <source>place %1 of the path lies outside the course</source>
        <translation>la position %1 du trajet est hors du parcours</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>is a FIFO (named pipe), not a regular file</source>
        <translation>est une FIFO (tube nommé), pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is a socket, not a regular file</source>
        <translation>est une socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is a device, not a regular file</source>
        <translation>est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is a symbolic link that leads nowhere</source>
        <translation>est un lien symbolique qui ne mène nulle part</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il n’existe pas</translation>
    </message>
    <message>
        <source>it %1</source>
        <translation>il %1</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, more than any lap file</source>
        <translation>il dépasse %1 octets, plus que tout fichier de tour</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message>
        <source>it is not a lap file (its text is not JSON)</source>
        <translation>ce n’est pas un fichier de tour (son texte n’est pas du JSON)</translation>
    </message>
    <message>
        <source>it is not a lap file of Tarnwick</source>
        <translation>ce n’est pas un fichier de tour de Tarnwick</translation>
    </message>
    <message>
        <source>it was written by a newer version of Tarnwick (lap file version %1)</source>
        <translation>il a été écrit par une version plus récente de Tarnwick (version de fichier de tour %1)</translation>
    </message>
    <message>
        <source>the player&apos;s name is longer than %1 characters</source>
        <translation>le nom du joueur dépasse %1 caractères</translation>
    </message>
    <message>
        <source>The lap file %1 cannot be raced: %2.</source>
        <translation>Le fichier de tour %1 ne peut pas être affronté : %2.</translation>
    </message>
    <message>
        <source>The lap could not be saved as %1: it %2.</source>
        <translation>Le tour n’a pas pu être enregistré sous %1 : il %2.</translation>
    </message>
</context>
<context>
    <name>LapSharing</name>
    <message>
        <source>Export best lap</source>
        <translation>Exporter le meilleur tour</translation>
    </message>
    <message>
        <source>Tarnwick laps (*.%1)</source>
        <translation>Tours de Tarnwick (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Your name, shown to the friends who race your laps (it may stay empty):</source>
        <translation>Votre nom, montré aux amis qui affrontent vos tours (il peut rester vide) :</translation>
    </message>
    <message>
        <source>Race a friend&apos;s lap</source>
        <translation>Affronter le tour d’un ami</translation>
    </message>
    <message>
        <source>There is no best lap of %1 to export yet.</source>
        <translation>Il n’y a pas encore de meilleur tour en %1 à exporter.</translation>
    </message>
    <message>
        <source>The best lap of %1 has no ghost&apos;s path to export: it was run before paths were kept, or its path was lost. Your next best lap of %1 will have one.</source>
        <translation>Le meilleur tour en %1 n’a pas de trajet de fantôme à exporter : il a été couru avant que les trajets soient gardés, ou son trajet a été perdu. Votre prochain meilleur tour en %1 en aura un.</translation>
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
        <translation>%1&#xa0;; il a été gardé sous le nom %2 et %3</translation>
    </message>
    <message>
        <source>%1 and cannot be moved aside (%2); it is left as it is</source>
        <translation>%1 et ne peut pas être mis de côté (%2)&#xa0;; il est laissé tel quel</translation>
    </message>
    <message>
        <source>the best lap&apos;s path</source>
        <translation>le fichier du trajet du meilleur tour</translation>
    </message>
    <message>
        <source>the best laps file</source>
        <translation>le fichier des meilleurs tours</translation>
    </message>
    <message>
        <source>cannot be understood (%1)</source>
        <translation>est illisible (%1)</translation>
    </message>
    <message>
        <source>%1; it is left as it is</source>
        <translation>%1&#xa0;; il est laissé tel quel</translation>
    </message>
    <message>
        <source>the settings file</source>
        <translation>le fichier des réglages</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 à l’octet %2</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is repeated at byte %2</source>
        <translation>la clé «&#xa0;%1&#xa0;» est répétée à l’octet %2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments :</translation>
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
        <translation>aucun numéro de version</translation>
    </message>
    <message>
        <source>was written by a newer version of the game (format %1)</source>
        <translation>a été écrit par une version plus récente du jeu (format %1)</translation>
    </message>
    <message>
        <source>no list of laps</source>
        <translation>aucune liste de tours</translation>
    </message>
    <message>
        <source>the folded laps are not understood</source>
        <translation>les tours regroupés sont illisibles</translation>
    </message>
    <message>
        <source>lap %1 is not understood</source>
        <translation>le tour %1 est illisible</translation>
    </message>
    <message>
        <source>there is no home folder to keep the best laps in (%1), so the game keeps them in memory only, as long as it runs; they would be kept in %2</source>
        <translation>il n’y a pas de dossier personnel où garder les meilleurs tours (%1)&#xa0;: le jeu ne les garde qu’en mémoire, tant qu’il tourne&#xa0;; ils seraient gardés dans %2</translation>
    </message>
    <message>
        <source>none is given</source>
        <translation>aucun n’est indiqué</translation>
    </message>
    <message>
        <source>%1 (normally %2)</source>
        <translation>%1 (normalement %2)</translation>
    </message>
</context>
<context>
    <name>RecordsDialog</name>
    <message>
        <source>Best laps…</source>
        <translation>Meilleurs tours…</translation>
    </message>
    <message>
        <source>Forget best laps…</source>
        <translation>Effacer les meilleurs tours…</translation>
    </message>
    <message>
        <source>Best laps</source>
        <translation>Meilleurs tours</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Enregistrés dans %1</translation>
    </message>
    <message>
        <source>Forget best laps</source>
        <translation>Effacer les meilleurs tours</translation>
    </message>
    <message>
        <source>Forget every lap and best lap of every Bug Size? This cannot be undone.</source>
        <translation>Effacer tous les tours et meilleurs tours de toutes les tailles d’insecte&#xa0;? C’est irréversible.</translation>
    </message>
    <message>
        <source>The best laps could not be forgotten on disk: %1 could not be written.</source>
        <translation>Les meilleurs tours n’ont pas pu être effacés du disque&#xa0;: impossible d’écrire %1.</translation>
    </message>
    <message>
        <source>Progress: the clean laps&apos; times in the order run, with the best time so far</source>
        <translation>Progression&#xa0;: les temps des tours sans pénalité dans l’ordre où ils ont été courus, avec le meilleur temps jusque-là</translation>
    </message>
    <message>
        <source>No lap without penalty yet</source>
        <translation>Aucun tour sans pénalité pour l’instant</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Laps are not being kept: %1.</source>
        <translation>Les tours ne sont pas enregistrés&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Laps with penalty: %1</source>
        <translation>
            <numerusform>%1 tour avec pénalité</numerusform>
            <numerusform>%1 tours avec pénalité</numerusform>
        </translation>
    </message>
    <message>
        <source>Export best lap…</source>
        <translation>Exporter le meilleur tour…</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Best so far: %1; laps without penalty: %2</source>
        <translation>Meilleur jusqu’ici : %1 ; tours sans pénalité : %2</translation>
    </message>
</context>
<context>
    <name>RecordsTable</name>
    <message>
        <source>Bug Size</source>
        <translation>Taille de l’insecte</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Shortest distance</source>
        <translation>Distance la plus courte</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>With penalty</source>
        <translation>Avec pénalité</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tarnwick  Version 2.0</source>
        <comment>Form1</comment>
        <translation>Tarnwick version 2.0</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>Label11</comment>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Turn Angle</source>
        <comment>Label1</comment>
        <translation>Virage</translation>
    </message>
    <message>
        <source>0 pixels/sec</source>
        <comment>VLabel</comment>
        <translation>0 pixel/s</translation>
    </message>
    <message>
        <source>0 degrees</source>
        <comment>ALabel</comment>
        <translation>0 degré</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>StartLbl</comment>
        <translation>Départ</translation>
    </message>
    <message>
        <source>End</source>
        <comment>EndLbl</comment>
        <translation>Arrivée</translation>
    </message>
    <message>
        <source>0 Pixels</source>
        <comment>DistanceLbl</comment>
        <translation>0 pixel</translation>
    </message>
    <message>
        <source>Msg</source>
        <comment>MsgLbl</comment>
        <translation>Msg</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>ResetBtn</comment>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Use arrow keys or drag sliders above to </source>
        <comment>Memo1</comment>
        <translation>Utilisez les flèches ou les curseurs</translation>
    </message>
    <message>
        <source>control speed and direction of the &quot;bug&quot;.   </source>
        <comment>Memo1</comment>
        <translation>ci-dessus pour régler la vitesse et la</translation>
    </message>
    <message>
        <source>If the arrows keys on the numeric keypad </source>
        <comment>Memo1</comment>
        <translation>direction de l’«&#xa0;insecte&#xa0;». Avec les</translation>
    </message>
    <message>
        <source>are used, the &quot;5&quot; key can be used to </source>
        <comment>Memo1</comment>
        <translation>flèches du pavé numérique, la touche</translation>
    </message>
    <message>
        <source>returnthe  turn angle to zero.  The &quot;Z&quot; </source>
        <comment>Memo1</comment>
        <translation>«&#xa0;5&#xa0;» remet l’angle de virage à zéro.</translation>
    </message>
    <message>
        <source>also resets the turn angle to zero.</source>
        <comment>Memo1</comment>
        <translation>La touche «&#xa0;Z&#xa0;» le remet aussi à zéro.</translation>
    </message>
    <message>
        <source>To &quot;race&quot;, pass through the Start gate </source>
        <comment>Memo1</comment>
        <translation>Pour «&#xa0;courir&#xa0;», passez la porte de</translation>
    </message>
    <message>
        <source>and the other 3 gates (without touching </source>
        <comment>Memo1</comment>
        <translation>départ et les 3 autres portes (sans</translation>
    </message>
    <message>
        <source>them!) in a clockwise direction and back </source>
        <comment>Memo1</comment>
        <translation>les toucher&#xa0;!) dans le sens horaire,</translation>
    </message>
    <message>
        <source>to the End line in the shortest possible </source>
        <comment>Memo1</comment>
        <translation>puis revenez à la ligne d’arrivée, le</translation>
    </message>
    <message>
        <source>time and/or distance.   (My record is 19  </source>
        <comment>Memo1</comment>
        <translation>plus vite et/ou au plus court possible.</translation>
    </message>
    <message>
        <source>seconds and 1370 pixels traveled on a </source>
        <comment>Memo1</comment>
        <translation>(Mon record&#xa0;: 19 secondes et 1370 pixels</translation>
    </message>
    <message>
        <source>1024 x 768 screen.).</source>
        <comment>Memo1</comment>
        <translation>parcourus sur un écran 1024 x 768.)</translation>
    </message>
    <message>
        <source>Version 2 add the  &quot;Bug Size&quot; group </source>
        <comment>Memo1</comment>
        <translation>La version 2 ajoute le groupe ci-dessous</translation>
    </message>
    <message>
        <source>below which sets difficulty level by </source>
        <comment>Memo1</comment>
        <translation>«&#xa0;Taille de l’insecte&#xa0;», qui règle la</translation>
    </message>
    <message>
        <source>controling bug clearance thorugh the </source>
        <comment>Memo1</comment>
        <translation>difficulté par l’espace laissé à l’insecte</translation>
    </message>
    <message>
        <source>gates.</source>
        <comment>Memo1</comment>
        <translation>entre les poteaux des portes.</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button below to begin.</source>
        <comment>Memo1</comment>
        <translation>Cliquez sur «&#xa0;Démarrer&#xa0;» pour jouer.</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>StartBtn</comment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Panel1</source>
        <comment>Panel1</comment>
        <translation>Panel1</translation>
    </message>
    <message>
        <source>Bug Size</source>
        <comment>BugSizeGrp</comment>
        <translation>Taille de l’insecte</translation>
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
        <translation>Expert</translation>
    </message>
    <message>
        <source>Tarnwick, a race against the clock. Click here to visit the Tarnwick home page.</source>
        <translation>Tarnwick, une course contre la montre. Cliquez ici pour visiter la page d’accueil de Tarnwick.</translation>
    </message>
    <message>
        <source>0 pixels traveled</source>
        <translation>0 pixel parcouru</translation>
    </message>
    <message>
        <source>Speed=%1</source>
        <translation>Vitesse=%1</translation>
    </message>
    <message>
        <source>Turn angle=%1, Direction=%2</source>
        <translation>Virage=%1, direction=%2</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Terminé&#xa0;!</translation>
    </message>
    <message>
        <source>Missed a gate, 10 minute penalty</source>
        <translation>Porte manquée&#xa0;: 10 minutes de pénalité</translation>
    </message>
    <message numerus="yes">
        <source>%1 pixels traveled</source>
        <translation>
            <numerusform>%1 pixel parcouru</numerusform>
            <numerusform>%1 pixels parcourus</numerusform>
        </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Nouveau record&#xa0;!</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>StartLbl, where there is no room</comment>
        <translation>Dép.</translation>
    </message>
    <message>
        <source>Controller connected: %1</source>
        <translation>Manette connectée : %1</translation>
    </message>
    <message>
        <source>Controller disconnected: %1</source>
        <translation>Manette déconnectée : %1</translation>
    </message>
    <message>
        <source>Race resumed</source>
        <translation>Course reprise</translation>
    </message>
    <message>
        <source>Race started</source>
        <translation>Course lancée</translation>
    </message>
</context>
</TS>
