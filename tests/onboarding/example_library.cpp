/*
 * Fills a recording store with a small sample library in one of four languages: a transcribed and
 * summarised meeting, seven earlier recordings and a folder that holds some of them. The contents
 * come from a constant table, and helpers turn its UTF-8 texts into recordings, timed segments,
 * speaker names and summaries. seed() has to run first, because addChat() needs the ids it returns
 * to fill the citations in the chat answer. Both look up the table by language in the same way, so
 * they should be given the same one. Errors travel upwards as 0 or false, and seed() answers them
 * with an empty result.
 */
#include "example_library.h"

#include "Storage/RecordingManager.h"

#include "SpeakerModels.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

#include <array>
#include <cmath>
#include <vector>

namespace ExampleLibrary {

namespace {

// One spoken turn of the meeting. The turns are stored in the order of the table, and
// timedSegments() derives their times from the length of the text, so editing a text shifts the
// turns after it and can change the length of the meeting.
struct Line
{
    // Also becomes the number in the speaker label, so 2 turns into SPEAKER_02 and nameSpeakers()
    // reads it back to find the name. Valid values are 0 to 2.
    int speaker; // index into Example::speakers
    const char *text;
};

// A recording made before the meeting, stored by addEarlier() with a transcript of a single
// segment. The table fills these structs by position, so a new field in the middle would shift the
// values after it.
struct EarlierTake
{
    const char *title;
    // Counted back from meetingStart(). The value also sets the hour and thus the file name, so
    // two takes of one language must not share it: they would get the same path.
    int daysBefore;
    // Gives the stored duration only. The transcript holds just the opening words, so its segment
    // ends long before this time.
    int minutes;
    const char *transcript;
    const char *summary; // null: transcribed only
    // Whether the take goes into the folder that seed() creates, the same one that holds the
    // meeting.
    bool inFolder;
};

// One language's library. The first earlier take is the one the chat answer cites
// (%2); the answer also cites the meeting (%1). French texts keep the no-break space
// before ? ! : ; so that a line never starts with one of them.
struct Example
{
    // Compared exactly with the requested language and also stored as the language of the
    // transcripts. It is read as Latin-1, unlike the other texts, so it has to stay plain ASCII.
    const char *language;
    const char *title;
    const char *folder;
    // Position is identity here: the name at index 1 belongs to the lines with speaker 1. The size
    // of three is tied to the three labels written out in addMeeting(); a fourth speaker would
    // need both changed.
    std::array<const char *, 3> speakers;
    std::vector<Line> lines;
    // Markdown that has to agree with the lines above it, since the two are stored for the same
    // recording: the eighty of a hundred and twenty photos in the dialogue return here as 80 of
    // 120.
    const char *summary;
    const char *question;
    // Holds %1 and %2 as places for recording ids, which are known only once seed() has run. Both
    // must occur, because addChat() fills the lowest number first: without %1, the meeting's id
    // would land in %2. Any other percent sign followed by a digit would be taken for a place as
    // well.
    const char *answer;
    // Stored in this order, which is not the order of their dates. Only the first position has a
    // meaning of its own, so new takes belong after it.
    std::vector<EarlierTake> earlier;
};

// Hands out a reference to a table that is built on the first call and then lives until the
// program ends. Callers can therefore keep references to single entries, as seed() and addChat()
// do.
const std::vector<Example> &examples()
{
    // The four languages run in parallel: sixteen lines with the same order of speakers, and seven
    // earlier takes with the same day offsets, lengths and folder flags. In each, the lecture is
    // the take without a summary, and four takes go into the folder. A change to one language's
    // structure should be made in the others too, or results will depend on the language. Entries
    // are filled by position, and several neighbouring fields are plain strings, so the compiler
    // does not notice when two of them are swapped.
    static const std::vector<Example> all{
        {"en",
         "Website launch check-in",
         "Website relaunch",
         {"Anna", "David", "Maria"},
         {{0, "Good morning, everyone. Let's go through the website launch, since we have two weeks left."},
          {1, "Sure. The new checkout is finished and passed every test on Friday. Pages still load slowly on "
              "phones, though."},
          {0, "How slow are we talking?"},
          {1, "About four seconds on an average phone. I want it under two before we launch."},
          {2, "Part of that is the images on the home page. I can export them in a smaller format today."},
          {1, "That would help a lot. I'll also turn on caching for the product pages."},
          {0, "Good. Maria, where are we with the new product photos?"},
          {2, "Eighty of the hundred and twenty are done. The rest arrive from the studio on Wednesday."},
          {0, "Then the remaining items go live with their old photos, and we swap them later."},
          {2, "Fine by me, as long as the banners on the front page are new."},
          {1, "One risk: the payment provider changes its test system on the sixteenth. We should test again "
              "after that."},
          {0, "Let's plan a full test run on the seventeenth, then. I'll book the room."},
          {2, "Should we tell customer support about the new checkout before the launch?"},
          {0, "Yes, good point. I'll write them a short guide by Thursday."},
          {1, "And I'll send support the list of known issues at the same time."},
          {0, "Great. So the launch stays on the twenty-fourth. Thanks, everyone!"}},
         "### Launch date\n"
         "- The website goes live on March 24 as planned.\n\n"
         "### Speed on phones\n"
         "- Pages take about four seconds to load on an average phone; the goal is under two before the launch.\n"
         "- Smaller images on the home page and caching for the product pages should close the gap.\n\n"
         "### Product photos\n"
         "- 80 of the 120 new photos are done; the rest arrive on Wednesday.\n"
         "- Items without a new photo launch with the old one; the front-page banners are new.\n\n"
         "### Payment tests\n"
         "- The payment provider changes its test system on March 16, so a full test run follows on March 17.\n\n"
         "### Next steps\n"
         "- **Maria**: export the home-page images in a smaller format (today).\n"
         "- **David**: turn on caching; send support the list of known issues.\n"
         "- **Anna**: book the room for the test run; write the support guide by Thursday.",
         "What is still open before the launch?",
         "Three things are still open:\n\n"
         "1. **Speed on phones**: pages load in about four seconds; David turns on caching and Maria makes the "
         "images smaller [#%1].\n"
         "2. **Payment tests**: a full test run on March 17, after the provider's change [#%1].\n"
         "3. **Support guide**: Anna writes it by Thursday; it was planned at the kickoff with the agency [#%2].",
         {{"Kickoff with the web agency", 14, 48,
           "Welcome, everyone. Today we agree on the plan for the new website, from the design to the launch in "
           "March.",
           "The agency delivers the new design by the end of February. The launch is planned for March 24; the "
           "shop team prepares a short guide for customer support.",
           true},
          {"Call with the payment provider", 3, 22,
           "Thanks for making time. We want to go through the changes to your test system before our launch.",
           "The provider moves to a new test system on March 16. Test accounts keep working; new keys are sent a "
           "week ahead.",
           true},
          {"Design review: home page", 6, 35,
           "Let's start with the front page. The banner is much calmer now, and the menu fits on one line.",
           "The new front page is approved. The banners get new photos; the menu stays on one line on phones.",
           true},
          {"Interview: customer support role", 1, 41,
           "Could you tell us a little about your last job and what you liked about it?",
           "Strong experience with online shops, patient with customers. Second interview next week.", false},
          {"Voice memo: newsletter ideas", 2, 4,
           "Quick idea for the April newsletter: show three customers and how they use the new shop.",
           "April newsletter: three customer stories, a launch discount and a short video.", false},
          {"Lecture: basics of user research", 9, 62,
           "Today we look at how to ask good questions, and why you should watch people rather than ask them what "
           "they want.",
           nullptr, false},
          {"Budget planning for the second quarter", 11, 53,
           "We have the numbers from the first quarter, so let's see where we can move money for the summer.",
           "Marketing keeps its budget; travel costs drop by a tenth. Final figures by the end of the month.",
           true}}},

        {"de",
         "Website-Launch: Abstimmung",
         "Website-Relaunch",
         {"Anna", "Jonas", "Lena"},
         {{0, "Guten Morgen zusammen. Lasst uns kurz auf den Website-Launch schauen, wir haben noch zwei Wochen."},
          {1, "Gern. Der neue Checkout ist fertig und hat am Freitag alle Tests bestanden. Auf dem Handy laden die "
              "Seiten aber noch zu langsam."},
          {0, "Wie langsam genau?"},
          {1, "Etwa vier Sekunden auf einem durchschnittlichen Handy. Vor dem Launch will ich unter zwei kommen."},
          {2, "Ein Teil davon sind die Bilder auf der Startseite. Die kann ich heute noch in einem kleineren Format "
              "exportieren."},
          {1, "Das würde viel bringen. Ich schalte außerdem das Caching für die Produktseiten ein."},
          {0, "Gut. Lena, wie weit sind die neuen Produktfotos?"},
          {2, "Achtzig von hundertzwanzig sind fertig. Der Rest kommt am Mittwoch aus dem Studio."},
          {0, "Dann gehen die übrigen Artikel erst mit den alten Fotos online, und wir tauschen sie später aus."},
          {2, "Einverstanden, solange die Banner auf der Startseite neu sind."},
          {1, "Ein Risiko noch: Der Zahlungsanbieter stellt am Sechzehnten sein Testsystem um. Danach sollten wir "
              "noch einmal testen."},
          {0, "Dann planen wir am Siebzehnten einen kompletten Testlauf. Ich buche den Raum."},
          {2, "Sollen wir den Kundenservice vor dem Launch über den neuen Checkout informieren?"},
          {0, "Ja, guter Punkt. Ich schreibe bis Donnerstag eine kurze Anleitung."},
          {1, "Und ich schicke dem Support gleichzeitig die Liste der bekannten Fehler."},
          {0, "Prima. Der Launch bleibt also am Vierundzwanzigsten. Danke euch!"}},
         "### Launch-Termin\n"
         "- Die Website geht wie geplant am 24. März online.\n\n"
         "### Ladezeit auf dem Handy\n"
         "- Seiten laden auf einem durchschnittlichen Handy in etwa vier Sekunden; Ziel vor dem Launch: unter "
         "zwei.\n"
         "- Kleinere Bilder auf der Startseite und Caching für die Produktseiten sollen das schaffen.\n\n"
         "### Produktfotos\n"
         "- 80 von 120 neuen Fotos sind fertig, der Rest kommt am Mittwoch.\n"
         "- Artikel ohne neues Foto starten mit dem alten; die Banner der Startseite sind neu.\n\n"
         "### Zahlungstests\n"
         "- Der Zahlungsanbieter stellt am 16. März sein Testsystem um; am 17. März folgt ein kompletter "
         "Testlauf.\n\n"
         "### Nächste Schritte\n"
         "- **Lena**: Bilder der Startseite kleiner exportieren (heute).\n"
         "- **Jonas**: Caching einschalten; Liste der bekannten Fehler an den Support.\n"
         "- **Anna**: Raum für den Testlauf buchen; Anleitung für den Kundenservice bis Donnerstag.",
         "Was ist vor dem Launch noch offen?",
         "Drei Dinge sind noch offen:\n\n"
         "1. **Ladezeit auf dem Handy**: etwa vier Sekunden; Jonas schaltet das Caching ein, Lena verkleinert die "
         "Bilder [#%1].\n"
         "2. **Zahlungstests**: kompletter Testlauf am 17. März, nach der Umstellung des Anbieters [#%1].\n"
         "3. **Anleitung für den Kundenservice**: Anna schreibt sie bis Donnerstag; geplant war sie schon beim "
         "Kickoff mit der Agentur [#%2].",
         {{"Kickoff mit der Webagentur", 14, 48,
           "Willkommen zusammen. Heute legen wir den Plan für die neue Website fest, vom Design bis zum Launch im "
           "März.",
           "Die Agentur liefert das neue Design bis Ende Februar. Launch am 24. März; das Shop-Team bereitet eine "
           "kurze Anleitung für den Kundenservice vor.",
           true},
          {"Telefonat mit dem Zahlungsanbieter", 3, 22,
           "Danke, dass Sie sich Zeit nehmen. Wir möchten vor unserem Launch die Änderungen an Ihrem Testsystem "
           "durchgehen.",
           "Der Anbieter stellt am 16. März auf ein neues Testsystem um. Testkonten bleiben gültig; neue Schlüssel "
           "kommen eine Woche vorher.",
           true},
          {"Design-Review: Startseite", 6, 35,
           "Fangen wir mit der Startseite an. Das Banner wirkt jetzt viel ruhiger, und das Menü passt in eine "
           "Zeile.",
           "Die neue Startseite ist abgenommen. Die Banner bekommen neue Fotos; das Menü bleibt auf dem Handy "
           "einzeilig.",
           true},
          {"Bewerbungsgespräch Kundenservice", 1, 41,
           "Erzählen Sie uns doch kurz von Ihrer letzten Stelle und was Ihnen daran gefallen hat.",
           "Viel Erfahrung mit Onlineshops, geduldig mit Kunden. Zweites Gespräch nächste Woche.", false},
          {"Sprachnotiz: Ideen für den Newsletter", 2, 4,
           "Kurze Idee für den Newsletter im April: drei Kunden zeigen, wie sie den neuen Shop nutzen.",
           "Newsletter im April: drei Kundengeschichten, ein Rabatt zum Launch und ein kurzes Video.", false},
          {"Vorlesung: Grundlagen der Nutzerforschung", 9, 62,
           "Heute geht es darum, gute Fragen zu stellen, und warum man Menschen besser beobachtet, als sie zu "
           "fragen, was sie wollen.",
           nullptr, false},
          {"Budgetplanung zweites Quartal", 11, 53,
           "Die Zahlen aus dem ersten Quartal liegen vor, also schauen wir, wo wir für den Sommer Geld umschichten "
           "können.",
           "Das Marketing behält sein Budget; die Reisekosten sinken um ein Zehntel. Endgültige Zahlen bis "
           "Monatsende.",
           true}}},

        {"fr",
         "Lancement du site : point d’équipe",
         "Refonte du site",
         {"Claire", "Julien", "Sophie"},
         {{0, "Bonjour à tous. Faisons le point sur le lancement du site, il nous reste deux semaines."},
          {1, "D’accord. Le nouveau paiement est terminé et a passé tous les tests vendredi. Mais sur mobile, les "
              "pages se chargent encore trop lentement."},
          {0, "Lentement comment ?"},
          {1, "Environ quatre secondes sur un téléphone moyen. Je voudrais descendre sous les deux secondes avant "
              "le lancement."},
          {2, "Une partie vient des images de la page d’accueil. Je peux les exporter dans un format plus léger dès "
              "aujourd’hui."},
          {1, "Ça aiderait beaucoup. J’active aussi le cache pour les pages produits."},
          {0, "Très bien. Sophie, où en sont les nouvelles photos des produits ?"},
          {2, "Quatre-vingts sur cent vingt sont prêtes. Les autres arrivent du studio mercredi."},
          {0, "Alors les autres articles partent avec les anciennes photos, et on les remplace ensuite."},
          {2, "Ça me va, tant que les bannières de la page d’accueil sont nouvelles."},
          {1, "Un risque encore : le prestataire de paiement change son système de test le seize. Il faudra tout "
              "retester après."},
          {0, "Prévoyons un test complet le dix-sept, alors. Je réserve la salle."},
          {2, "Faut-il prévenir le service client du nouveau paiement avant le lancement ?"},
          {0, "Oui, bonne remarque. Je leur écris un petit guide d’ici jeudi."},
          {1, "Et j’envoie en même temps la liste des problèmes connus au support."},
          {0, "Parfait. Le lancement reste donc fixé au vingt-quatre. Merci à tous !"}},
         "### Date de lancement\n"
         "- Le site sera mis en ligne le 24 mars, comme prévu.\n\n"
         "### Vitesse sur mobile\n"
         "- Les pages mettent environ quatre secondes à se charger sur un téléphone moyen ; objectif : moins de "
         "deux avant le lancement.\n"
         "- Des images plus légères sur la page d’accueil et le cache des pages produits doivent y suffire.\n\n"
         "### Photos des produits\n"
         "- 80 des 120 nouvelles photos sont prêtes ; les autres arrivent mercredi.\n"
         "- Les articles sans nouvelle photo partent avec l’ancienne ; les bannières de la page d’accueil sont "
         "nouvelles.\n\n"
         "### Tests de paiement\n"
         "- Le prestataire change son système de test le 16 mars ; un test complet suit le 17 mars.\n\n"
         "### Prochaines étapes\n"
         "- **Sophie** : exporter les images de la page d’accueil en format plus léger (aujourd’hui).\n"
         "- **Julien** : activer le cache ; envoyer au support la liste des problèmes connus.\n"
         "- **Claire** : réserver la salle pour le test ; écrire le guide du service client d’ici jeudi.",
         "Qu’est-ce qui reste à faire avant le lancement ?",
         "Trois points restent ouverts :\n\n"
         "1. **Vitesse sur mobile** : environ quatre secondes ; Julien active le cache et Sophie allège les "
         "images [#%1].\n"
         "2. **Tests de paiement** : test complet le 17 mars, après le changement du prestataire [#%1].\n"
         "3. **Guide du service client** : Claire l’écrit d’ici jeudi ; il était prévu dès la réunion de "
         "lancement avec l’agence [#%2].",
         {{"Réunion de lancement avec l’agence web", 14, 48,
           "Bienvenue à tous. Aujourd’hui, on fixe le plan du nouveau site, du design jusqu’au lancement en mars.",
           "L’agence livre le nouveau design fin février. Lancement prévu le 24 mars ; l’équipe boutique prépare "
           "un petit guide pour le service client.",
           true},
          {"Appel avec le prestataire de paiement", 3, 22,
           "Merci de prendre le temps. Nous voulons revoir avec vous les changements de votre système de test "
           "avant notre lancement.",
           "Le prestataire passe à un nouveau système de test le 16 mars. Les comptes de test restent valables ; "
           "les nouvelles clés arrivent une semaine avant.",
           true},
          {"Revue de design : page d’accueil", 6, 35,
           "Commençons par la page d’accueil. La bannière est beaucoup plus sobre, et le menu tient sur une ligne.",
           "La nouvelle page d’accueil est validée. Les bannières reçoivent de nouvelles photos ; le menu reste sur "
           "une ligne sur mobile.",
           true},
          {"Entretien : poste au service client", 1, 41,
           "Pouvez-vous nous parler de votre dernier poste et de ce qui vous y plaisait ?",
           "Solide expérience des boutiques en ligne, patiente avec les clients. Deuxième entretien la semaine "
           "prochaine.",
           false},
          {"Mémo vocal : idées pour la newsletter", 2, 4,
           "Petite idée pour la newsletter d’avril : montrer trois clients et comment ils utilisent la nouvelle "
           "boutique.",
           "Newsletter d’avril : trois témoignages clients, une remise de lancement et une courte vidéo.", false},
          {"Cours : les bases de la recherche utilisateur", 9, 62,
           "Aujourd’hui, on voit comment poser de bonnes questions, et pourquoi il vaut mieux observer les gens "
           "que leur demander ce qu’ils veulent.",
           nullptr, false},
          {"Budget du deuxième trimestre", 11, 53,
           "Nous avons les chiffres du premier trimestre, voyons où déplacer des fonds pour l’été.",
           "Le marketing garde son budget ; les frais de déplacement baissent d’un dixième. Chiffres définitifs "
           "d’ici la fin du mois.",
           true}}},

        {"ru",
         "Запуск сайта: планёрка",
         "Новый сайт",
         {"Анна", "Дмитрий", "Мария"},
         {{0, "Доброе утро всем. Давайте коротко пройдёмся по запуску сайта, у нас осталось две недели."},
          {1, "Хорошо. Новое оформление заказа готово и в пятницу прошло все тесты. Но на телефонах страницы всё "
              "ещё грузятся медленно."},
          {0, "Насколько медленно?"},
          {1, "Около четырёх секунд на обычном телефоне. До запуска хочу уложиться в две."},
          {2, "Отчасти дело в картинках на главной странице. Я могу сегодня же выгрузить их в более лёгком "
              "формате."},
          {1, "Это очень поможет. А я включу кэширование для страниц товаров."},
          {0, "Отлично. Мария, как дела с новыми фотографиями товаров?"},
          {2, "Готово восемьдесят из ста двадцати. Остальные придут из студии в среду."},
          {0, "Тогда остальные товары запустим со старыми фотографиями и заменим их позже."},
          {2, "Согласна, если баннеры на главной будут новыми."},
          {1, "Есть ещё риск: платёжный сервис шестнадцатого меняет тестовую среду. После этого нужно будет всё "
              "проверить заново."},
          {0, "Тогда назначим полный тестовый прогон на семнадцатое. Я забронирую переговорную."},
          {2, "Стоит ли до запуска рассказать службе поддержки о новом оформлении заказа?"},
          {0, "Да, хорошее замечание. Я напишу для них короткую инструкцию до четверга."},
          {1, "А я одновременно отправлю в поддержку список известных ошибок."},
          {0, "Прекрасно. Значит, запуск остаётся двадцать четвёртого. Всем спасибо!"}},
         "### Дата запуска\n"
         "- Сайт запускается 24 марта, как и планировалось.\n\n"
         "### Скорость на телефонах\n"
         "- На обычном телефоне страницы грузятся около четырёх секунд; цель до запуска — меньше двух.\n"
         "- Помогут более лёгкие картинки на главной странице и кэширование страниц товаров.\n\n"
         "### Фотографии товаров\n"
         "- Готово 80 из 120 новых фотографий, остальные придут в среду.\n"
         "- Товары без новых фотографий запускаются со старыми; баннеры на главной — новые.\n\n"
         "### Тесты оплаты\n"
         "- Платёжный сервис меняет тестовую среду 16 марта; 17 марта — полный тестовый прогон.\n\n"
         "### Следующие шаги\n"
         "- **Мария**: выгрузить картинки главной страницы в лёгком формате (сегодня).\n"
         "- **Дмитрий**: включить кэширование; отправить в поддержку список известных ошибок.\n"
         "- **Анна**: забронировать переговорную для прогона; написать инструкцию для поддержки до четверга.",
         "Что ещё нужно сделать до запуска?",
         "Открытыми остаются три вопроса:\n\n"
         "1. **Скорость на телефонах**: около четырёх секунд; Дмитрий включает кэширование, Мария уменьшает "
         "картинки [#%1].\n"
         "2. **Тесты оплаты**: полный прогон 17 марта, после смены тестовой среды [#%1].\n"
         "3. **Инструкция для поддержки**: Анна пишет её до четверга; её запланировали ещё на стартовой встрече "
         "с агентством [#%2].",
         {{"Стартовая встреча с веб-агентством", 14, 48,
           "Всем добрый день. Сегодня согласуем план нового сайта — от дизайна до запуска в марте.",
           "Агентство сдаёт новый дизайн до конца февраля. Запуск 24 марта; команда магазина готовит короткую "
           "инструкцию для службы поддержки.",
           true},
          {"Звонок в платёжный сервис", 3, 22,
           "Спасибо, что нашли время. Мы хотим до запуска обсудить изменения в вашей тестовой среде.",
           "Сервис переходит на новую тестовую среду 16 марта. Тестовые аккаунты сохраняются; новые ключи пришлют "
           "за неделю.",
           true},
          {"Обзор дизайна: главная страница", 6, 35,
           "Начнём с главной страницы. Баннер стал гораздо спокойнее, а меню помещается в одну строку.",
           "Новая главная страница утверждена. Для баннеров сделают новые фотографии; меню на телефонах остаётся "
           "в одну строку.",
           true},
          {"Собеседование: служба поддержки", 1, 41,
           "Расскажите, пожалуйста, о вашей последней работе и о том, что вам в ней нравилось.",
           "Большой опыт работы с интернет-магазинами, терпелива с клиентами. Второе собеседование на следующей "
           "неделе.",
           false},
          {"Голосовая заметка: идеи для рассылки", 2, 4,
           "Быстрая идея для апрельской рассылки: показать трёх клиентов и как они пользуются новым магазином.",
           "Апрельская рассылка: три истории клиентов, скидка к запуску и короткое видео.", false},
          {"Лекция: основы пользовательских исследований", 9, 62,
           "Сегодня поговорим о том, как задавать хорошие вопросы и почему лучше наблюдать за людьми, чем "
           "спрашивать, чего они хотят.",
           nullptr, false},
          {"Бюджет на второй квартал", 11, 53,
           "Цифры за первый квартал готовы, давайте посмотрим, куда можно перенести деньги на лето.",
           "Маркетинг сохраняет бюджет; командировочные расходы снижаются на десятую часть. Окончательные цифры — "
           "до конца месяца.",
           true}}},
    };
    return all;
}

// Finds the entry by exact comparison, so "de" gives the German library while "de_DE" or an
// unlisted language gives the first entry, English. Callers get no sign of that fallback other
// than the language field of the returned entry.
const Example &exampleFor(const QString &language)
{
    for (const Example &e : examples()) {
        if (language == QLatin1String(e.language))
            return e;
    }
    return examples().front();
}

// Decodes the table's strings as UTF-8, which the umlauts, French accents and Cyrillic letters
// need; a Latin-1 conversion would turn each of those letters into two wrong characters.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The meeting took place on a Tuesday morning; the texts' weekdays and dates follow it.
QDateTime meetingStart()
{
    // Other places depend on this date without reading it: the file name in addMeeting() and the
    // dates in the texts. The launch on March 24 is exactly fourteen days later, which is why the
    // first speaker can say that two weeks are left. Local time keeps the clock at ten in whatever
    // time zone the machine uses.
    return QDateTime(QDate(2026, 3, 10), QTime(10, 0), QTimeZone::LocalTime);
}

// Speech at about fourteen characters a second, with a short pause between turns.
QList<TranscriptionSegment> timedSegments(const Example &example, QList<QString> *labels)
{
    QList<TranscriptionSegment> segments;
    double at = 0.4;
    for (const Line &line : example.lines) {
        TranscriptionSegment segment;
        segment.text = text(line.text);
        // Times are rounded to tenths of a second, which also removes the small errors that adding
        // fractions such as 0.8 leaves behind.
        segment.startTime = std::round(at * 10) / 10;
        // The extra second keeps short turns from becoming unnaturally brief. The first English
        // line has 90 characters: 0.4 + 1.0 + 90 / 14 is about 7.83, so the turn ends at 7.8 and
        // the next one starts at 8.6. The size is taken from the decoded text, so a Cyrillic
        // letter counts once and not as its two UTF-8 bytes.
        segment.endTime = std::round((at + 1.0 + segment.text.size() / 14.0) * 10) / 10;
        segments.append(segment);
        // Padded to two digits, so speaker 0 becomes SPEAKER_00. The form has to match the labels
        // listed in addMeeting().
        labels->append(QStringLiteral("SPEAKER_%1").arg(line.speaker, 2, 10, QLatin1Char('0')));
        // Continues from the rounded end, so the pause between two stored segments stays at 0.8
        // seconds and segments do not overlap.
        at = segment.endTime + 0.8;
    }
    return segments;
}

// Replaces the generic labels by the names from the table. It works on the speakers that the store
// reports for the recording, so the transcript with its labels has to be stored before. The first
// failure ends the loop, and names already set by then stay.
bool nameSpeakers(RecordingManager *store, int id, const Example &example)
{
    for (const QVariant &entry : store->getSpeakers(id)) {
        const QVariantMap speaker = entry.toMap();
        // Takes the part after the underscore as the index: SPEAKER_02 gives "02", which toInt()
        // reads as decimal 2, the third name.
        const int index = speaker.value(QStringLiteral("label")).toString().section(u'_', 1).toInt();
        // The range check comes first because the index goes straight into a fixed array of three;
        // a label such as SPEAKER_03 ends in false instead of a read past its end. The store is
        // addressed by the speaker's own id, not by this index.
        if (index < 0 || index >= int(example.speakers.size())
            || !store->renameSpeaker(speaker.value(QStringLiteral("id")).toInt(), text(example.speakers[index])))
            return false;
    }
    return true;
}

// Stores the meeting in steps that build on each other: audio file, recording, transcript, speaker
// names, speaker count, summary. It returns the new id, or 0 as soon as a step fails; what earlier
// steps stored is not taken back.
int addMeeting(RecordingManager *store, const QString &recordsDir, const Example &example, Seeded *seeded)
{
    QList<QString> labels;
    const QList<TranscriptionSegment> segments = timedSegments(example, &labels);
    // Leaves at least a second after the last word and rounds up to a whole number: an end at
    // 100.3 gives 102. The cast to int below therefore loses nothing. Reading the last segment
    // requires an example with at least one line.
    const double seconds = std::ceil(segments.constLast().endTime + 1.0);
    // Date and time are written out here and must follow meetingStart(). The name is fixed, so a
    // second meeting seeded into the same directory would use the same path.
    const QString path = recordsDir + QStringLiteral("/2026-03-10 10-00 meeting.wav");
    if (!TestSupport::writeVoices(path, {{seconds, 0.0}}))
        return 0;
    const int id = store->addRecording(text(example.title), path, int(seconds), false, meetingStart());
    if (id <= 0)
        return 0;
    QStringList texts;
    for (const TranscriptionSegment &s : segments)
        texts.append(s.text);
    RecordingManager::TranscriptWrite write;
    // The full text is joined from the segments themselves, so the two forms of the transcript
    // cannot drift apart.
    write.text = texts.join(u' ');
    write.language = QString::fromLatin1(example.language);
    write.modelId = QStringLiteral("whisper_large_v3_turbo");
    write.speakerLabels = {QStringLiteral("SPEAKER_00"), QStringLiteral("SPEAKER_01"), QStringLiteral("SPEAKER_02")};
    write.speakerSource = QStringLiteral("auto");
    write.segments = segments;
    // Must have as many entries as the segments, in the same order; timedSegments() guarantees
    // this by appending to both in one loop.
    write.segmentLabels = labels;
    // The order within this condition matters, since evaluation stops at the first failure:
    // speakers can only be renamed once the transcript that brings them has been stored.
    if (!store->storeTranscript(id, write) || !nameSpeakers(store, id, example)
        || !store->setSpeakerCount(id, int(example.speakers.size()))
        || !store->storeSummary(id, text(example.summary), QStringLiteral("llama_model"), QStringLiteral("meeting")))
        return 0;
    // Filled in only after the last step succeeded, from the same values that went into the store,
    // so a caller can compare against them without repeating the timing.
    seeded->segmentCount = int(segments.size());
    seeded->meetingSeconds = seconds;
    return id;
}

// Stores one earlier take and returns its id, or 0 on failure. The path is only passed on to the
// store; unlike addMeeting(), this function writes no audio file for it. The folder id is used
// only for takes marked for the folder.
int addEarlier(RecordingManager *store, const QString &recordsDir, const EarlierTake &take, const QString &language,
               int folderId)
{
    // Moves the start back by zero to three hours so that the takes do not share one time of day.
    // For 14 days before, 14 % 4 is 2, which gives February 24 at 08:00; for 3 days before it is
    // March 7 at 07:00.
    const QDateTime when = meetingStart().addDays(-take.daysBefore).addSecs(-3600 * (take.daysBefore % 4));
    // The extension is added outside the format string because Qt would replace the letter a in it
    // with am or pm. The hyphen between hours and minutes avoids a colon, which Windows does not
    // allow in file names.
    const QString path = recordsDir + when.toString(QStringLiteral("/yyyy-MM-dd HH-mm")) + QStringLiteral(".flac");
    const int id = store->addRecording(text(take.title), path, take.minutes * 60, false, when);
    if (id <= 0)
        return 0;
    RecordingManager::TranscriptWrite write;
    write.text = text(take.transcript);
    write.language = language;
    write.modelId = QStringLiteral("whisper_large_v3_turbo");
    TranscriptionSegment segment;
    segment.startTime = 0.5;
    // Uses the same speaking rate as the meeting, but without the extra second and the rounding,
    // as no further segment has to follow.
    segment.endTime = 0.5 + write.text.size() / 14.0;
    segment.text = write.text;
    write.segments = {segment};
    // One empty label for the one segment keeps both lists equally long while naming no speaker.
    write.segmentLabels = {QString()};
    if (!store->storeTranscript(id, write))
        return 0;
    // The null check lets a take without a summary pass as a success, so the library also contains
    // a recording that is only transcribed.
    if (take.summary
        && !store->storeSummary(id, text(take.summary), QStringLiteral("llama_model"), QStringLiteral("meeting")))
        return 0;
    if (take.inFolder && !store->setRecordingFolder(id, folderId))
        return 0;
    return id;
}

} // namespace

// Creates the folder, then the earlier takes, then the meeting. Any failure returns an empty
// Seeded, even if some recordings are already in the store, so callers should check the result
// before they use its ids. A second call on the same store would add the recordings again under
// the same paths.
Seeded seed(RecordingManager *store, const QString &recordsDir, const QString &language)
{
    const Example &example = exampleFor(language);
    // Taken from the entry found, not from the argument: if an unlisted language falls back to
    // English, the transcripts are marked "en" and match their text.
    const QString code = QString::fromLatin1(example.language);
    // Has to come before the recordings, because addEarlier() needs the folder's id for the takes
    // that go into it.
    const int folderId = store->createFolder(text(example.folder));
    if (folderId <= 0)
        return {};
    Seeded seeded;
    for (std::size_t i = 0; i < example.earlier.size(); ++i) {
        const int id = addEarlier(store, recordsDir, example.earlier[i], code, folderId);
        if (id <= 0)
            return {};
        // Remembers the take that the chat answer cites as its second source, the kickoff in each
        // of the four languages.
        if (i == 0)
            seeded.citedId = id;
    }
    seeded.meetingId = addMeeting(store, recordsDir, example, &seeded);
    // The id is tested first, so a failed meeting is not put into a folder under the id 0.
    if (seeded.meetingId <= 0 || !store->setRecordingFolder(seeded.meetingId, folderId))
        return {};
    return seeded;
}

// Adds the question and its answer to the meeting's chat, in that order; if the question cannot be
// stored, the answer is not tried. It expects the result of a successful seed(), since the ids go
// into the text unchecked.
bool addChat(RecordingManager *store, const Seeded &seeded, const QString &language)
{
    const Example &example = exampleFor(language);
    return store->addChatMessage(seeded.meetingId, QStringLiteral("user"), text(example.question))
           && store->addChatMessage(seeded.meetingId, QStringLiteral("assistant"),
                                    text(example.answer).arg(seeded.meetingId).arg(seeded.citedId));
}

} // namespace ExampleLibrary
