/*
 * Looks up the words the game shows, by key and language code, in one table built into the
 * program. A lookup picks a row by its key and then a column by its language, and formatting
 * starts from that lookup and fills in numbered marks. Two language lists are at work: one fixes
 * the columns of the table, the other the order in which the settings step through the languages,
 * and both must hold the same codes. The table is built on first use and not changed afterwards,
 * so the functions can be called in any order.
 */
#include "game/presentation/UiStrings.h"

#include <algorithm>
#include <array>
#include <map>

#include "platform/scene/SystemLanguage.h"
#include "platform/store/StoreView.h"

namespace turf::ui_strings {

namespace {
// The position of a code here is its column in every row, so reordering this list means reordering
// all the texts. English has to stay first, because columnOf answers 0 for a code it does not
// find. The row length follows the size of this list, while the settings order below has its own
// 6, so a new language needs an entry in both lists and a text at the end of every row.
constexpr std::array<std::string_view, 6> kLanguages = {"en", "ru", "tr", "es", "pt", "fr"};
using Row = std::array<const char*, kLanguages.size()>;
// The order of the language buttons on the settings screen.
constexpr std::array<std::string_view, 6> kSettingsOrder = {"ru", "en", "tr", "es", "pt", "fr"};

// One row per key, in the order of kLanguages.
const std::map<std::string, Row, std::less<>>& table() {
    // Built once, on the first call, and kept until the program ends. Each row needs all six
    // texts: a shorter one still compiles and leaves null pointers at its end, from which text()
    // cannot build a string. Literals with no comma between them join into one text, as the long
    // rows rely on, so a lost comma merges two languages and shifts the rest one column.
    // "consent.text" quotes the menu name from "pause.more" in each language, so change the two
    // together. The numbers in the damage rows are plain text and follow no value in the game.
    static const std::map<std::string, Row, std::less<>> rows = {
        {"pause.title", {"PAUSED", "ПАУЗА", "DURAKLATILDI", "PAUSA", "PAUSADO", "PAUSE"}},
        {"pause.resume", {"RESUME", "ПРОДОЛЖИТЬ", "DEVAM ET", "CONTINUAR", "CONTINUAR", "REPRENDRE"}},
        {"pause.settings", {"SETTINGS", "НАСТРОЙКИ", "AYARLAR", "AJUSTES", "CONFIGURAÇÕES", "PARAMÈTRES"}},
        {"pause.more", {"MORE", "ЕЩЁ", "DAHA FAZLA", "MÁS", "MAIS", "PLUS"}},
        {"pause.quit", {"QUIT", "ВЫЙТИ", "ÇIKIŞ", "SALIR", "SAIR", "QUITTER"}},
        {"settings.title", {"SETTINGS", "НАСТРОЙКИ", "AYARLAR", "AJUSTES", "CONFIGURAÇÕES", "PARAMÈTRES"}},
        {"settings.sensitivity",
         {"LOOK SENSITIVITY", "ЧУВСТВИТЕЛЬНОСТЬ", "BAKIŞ HASSASİYETİ", "SENSIBILIDAD", "SENSIBILIDADE",
          "SENSIBILITÉ"}},
        {"settings.music", {"MUSIC", "МУЗЫКА", "MÜZİK", "MÚSICA", "MÚSICA", "MUSIQUE"}},
        {"settings.effects", {"EFFECTS", "ЭФФЕКТЫ", "EFEKTLER", "EFECTOS", "EFEITOS", "EFFETS"}},
        {"settings.shake",
         {"SHAKE & VIBRATION", "ТРЯСКА И ВИБРАЦИЯ", "SARSINTI VE TİTREŞİM", "TEMBLOR Y VIBRACIÓN",
          "TREMOR E VIBRAÇÃO", "SECOUSSES ET VIBRATION"}},
        {"settings.subtitles",
         {"SUBTITLES", "СУБТИТРЫ", "ALTYAZILAR", "SUBTÍTULOS", "LEGENDAS", "SOUS-TITRES"}},
        {"settings.fullscreen",
         {"FULL SCREEN", "ПОЛНЫЙ ЭКРАН", "TAM EKRAN", "PANTALLA COMPLETA", "TELA CHEIA", "PLEIN ÉCRAN"}},
        {"settings.language", {"LANGUAGE", "ЯЗЫК", "DİL", "IDIOMA", "IDIOMA", "LANGUE"}},
        {"settings.back", {"BACK", "НАЗАД", "GERİ", "VOLVER", "VOLTAR", "RETOUR"}},
        {"settings.on", {"ON", "ВКЛ", "AÇIK", "SÍ", "SIM", "OUI"}},
        {"settings.off", {"OFF", "ВЫКЛ", "KAPALI", "NO", "NÃO", "NON"}},
        {"settings.shadows", {"SHADOWS", "ТЕНИ", "GÖLGELER", "SOMBRAS", "SOMBRAS", "OMBRES"}},
        {"settings.quality.off", {"OFF", "ВЫКЛ", "KAPALI", "NO", "NÃO", "NON"}},
        {"settings.quality.low", {"LOW", "НИЗКИЕ", "DÜŞÜK", "BAJAS", "BAIXAS", "BASSES"}},
        {"settings.quality.high", {"HIGH", "ВЫСОКИЕ", "YÜKSEK", "ALTAS", "ALTAS", "HAUTES"}},
        {"settings.renderScale",
         {"3D RESOLUTION", "РАЗРЕШЕНИЕ 3D", "3B ÇÖZÜNÜRLÜK", "RESOLUCIÓN 3D", "RESOLUÇÃO 3D",
          "RÉSOLUTION 3D"}},
        {"settings.scale.auto", {"AUTO", "АВТО", "OTOMATİK", "AUTO", "AUTO", "AUTO"}},
        // Turkish puts the sign first; French spaces it.
        {"settings.scale.100", {"100%", "100%", "%100", "100%", "100%", "100 %"}},
        {"settings.scale.85", {"85%", "85%", "%85", "85%", "85%", "85 %"}},
        {"settings.scale.70", {"70%", "70%", "%70", "70%", "70%", "70 %"}},
        {"settings.layout",
         {"CONTROLS LAYOUT", "РАСКЛАДКА", "KONTROL DÜZENİ", "DISPOSICIÓN", "BOTÕES", "DISPOSITION"}},
        {"layout.title",
         {"CONTROLS LAYOUT", "РАСКЛАДКА КНОПОК", "KONTROL DÜZENİ", "DISPOSICIÓN DE CONTROLES",
          "LAYOUT DOS CONTROLES", "DISPOSITION DES COMMANDES"}},
        {"layout.hint",
         {"Drag a control to move it. Pinch it, or use - and +, to resize it.",
          "Перетащите кнопку, чтобы сдвинуть. Сведите пальцы или нажмите - и +, чтобы изменить размер.",
          "Taşımak için sürükleyin. Boyut için iki parmakla sıkıştırın ya da - ve + kullanın.",
          "Arrastra un control para moverlo. Pellizca o usa - y + para cambiar su tamaño.",
          "Arraste um controle para movê-lo. Use a pinça, ou - e +, para mudar o tamanho.",
          "Faites glisser une commande pour la déplacer. Pincez, ou utilisez - et +, pour la "
          "redimensionner."}},
        {"layout.reset",
         {"RESET LAYOUT", "СБРОСИТЬ", "SIFIRLA", "RESTABLECER", "REDEFINIR", "RÉINITIALISER"}},
        {"layout.done", {"DONE", "ГОТОВО", "TAMAM", "LISTO", "PRONTO", "TERMINÉ"}},
        {"layout.onFoot", {"ON FOOT", "ПЕШКОМ", "YAYA", "A PIE", "A PÉ", "À PIED"}},
        {"layout.driving", {"DRIVING", "ЗА РУЛЁМ", "SÜRÜŞ", "CONDUCIENDO", "DIRIGINDO", "AU VOLANT"}},
        {"layout.joystick", {"MOVE", "ХОДЬБА", "YÜRÜ", "MOVER", "ANDAR", "MARCHE"}},
        {"layout.prevWeapon", {"< WEAPON", "< ОРУЖИЕ", "< SİLAH", "< ARMA", "< ARMA", "< ARME"}},
        {"layout.nextWeapon", {"WEAPON >", "ОРУЖИЕ >", "SİLAH >", "ARMA >", "ARMA >", "ARME >"}},
        {"hud.punch", {"PUNCH", "УДАР", "YUMRUK", "GOLPE", "SOCO", "FRAPPER"}},
        {"hud.getIn", {"GET IN", "СЕСТЬ", "BİN", "SUBIR", "ENTRAR", "MONTER"}},
        {"hud.getOut", {"GET OUT", "ВЫЙТИ", "İN", "BAJAR", "SAIR", "DESCENDRE"}},
        {"hud.shop", {"SHOP", "МАГАЗИН", "MAĞAZA", "TIENDA", "LOJA", "BOUTIQUE"}},
        {"hud.gas", {"GAS", "ГАЗ", "GAZ", "GAS", "GÁS", "GAZ"}},
        {"hud.reverse", {"REV", "НАЗАД", "GERİ", "ATRÁS", "RÉ", "ARRIÈRE"}},
        {"hud.drift", {"DRIFT", "ДРИФТ", "DRIFT", "DERRAPE", "DRIFT", "DRIFT"}},
        {"hud.kmh", {"km/h", "км/ч", "km/sa", "km/h", "km/h", "km/h"}},
        {"hud.youDied", {"YOU DIED", "ВЫ ПОГИБЛИ", "ÖLDÜN", "HAS MUERTO", "VOCÊ MORREU", "VOUS ÊTES MORT"}},
        {"hud.restart", {"RESTART", "ЗАНОВО", "YENİDEN", "REINICIAR", "REINICIAR", "RECOMMENCER"}},
        {"hud.firstRunHint",
         {"Walk into a hood's plaza to start a fight", "Зайди на площадь района и начни бой",
          "Kavga için bir mahalle meydanına gir", "Entra en la plaza de un barrio para pelear",
          "Entre na praça de um bairro para brigar", "Va sur la place d'un quartier pour te battre"}},
        {"roulette.title",
         {"YOUR HOODS PAID OUT", "ТВОИ РАЙОНЫ ПРИНЕСЛИ ДОХОД", "MAHALLELERİN KAZANDIRDI",
          "TUS BARRIOS PAGARON", "SEUS BAIRROS RENDERAM", "TES QUARTIERS ONT RAPPORTÉ"}},
        {"roulette.watchAnAd",
         {"WATCH AN AD TO TAKE IT", "ПОСМОТРИ РЕКЛАМУ, ЧТОБЫ ЗАБРАТЬ", "ALMAK İÇİN REKLAM İZLE",
          "MIRA UN ANUNCIO PARA COBRARLO", "VEJA UM ANÚNCIO PARA PEGAR", "REGARDE UNE PUB POUR L'OBTENIR"}},
        {"roulette.justTheBase",
         {"JUST THE BASE", "ТОЛЬКО БАЗА", "SADECE TABAN", "SOLO LA BASE", "SÓ A BASE", "JUSTE LA BASE"}},
        {"shop.weapons", {"WEAPONS", "ОРУЖИЕ", "SİLAHLAR", "ARMAS", "ARMAS", "ARMES"}},
        {"shop.allies", {"ALLIES", "СОЮЗНИКИ", "MÜTTEFİKLER", "ALIADOS", "ALIADOS", "ALLIÉS"}},
        {"shop.buy", {"BUY", "КУПИТЬ", "SATIN AL", "COMPRAR", "COMPRAR", "ACHETER"}},
        {"shop.notEnoughMoney",
         {"NOT ENOUGH MONEY", "НЕДОСТАТОЧНО ДЕНЕГ", "YETERLİ PARA YOK", "NO TIENES DINERO SUFICIENTE",
          "DINHEIRO INSUFICIENTE", "PAS ASSEZ D'ARGENT"}},
        {"shop.pipe", {"PIPE", "ТРУБА", "BORU", "TUBO", "CANO", "TUYAU"}},
        {"shop.bat", {"BAT", "БИТА", "SOPA", "BATE", "TACO", "BATTE"}},
        {"shop.sledgehammer", {"SLEDGEHAMMER", "КУВАЛДА", "BALYOZ", "MAZO", "MARRETA", "MASSE"}},
        {"shop.pipeDamage", {"+6 damage", "+6 к урону", "+6 hasar", "+6 de daño", "+6 de dano", "+6 dégâts"}},
        {"shop.batDamage",
         {"+10 damage", "+10 к урону", "+10 hasar", "+10 de daño", "+10 de dano", "+10 dégâts"}},
        {"shop.sledgehammerDamage",
         {"+16 damage", "+16 к урону", "+16 hasar", "+16 de daño", "+16 de dano", "+16 dégâts"}},
        {"shop.ally", {"ALLY", "СОЮЗНИК", "MÜTTEFİK", "ALIADO", "ALIADO", "ALLIÉ"}},
        {"shop.allyDetail",
         {"fights beside you", "сражается рядом с тобой", "yanında savaşır", "lucha a tu lado",
          "luta ao seu lado", "se bat à tes côtés"}},
        {"banner.yourTurf",
         {"Your turf", "Твой район", "Senin bölgen", "Tu territorio", "Seu território", "Ton territoire"}},
        {"banner.catchStarted",
         {"Its gang is coming: hold the plaza to take it",
          "Банда уже идёт: удержи площадь, чтобы взять район", "Çetesi geliyor: almak için meydanı tut",
          "Su banda viene: aguanta en la plaza para tomarlo", "A gangue vem aí: segure a praça para tomá-lo",
          "Son gang arrive : tiens la place pour le prendre"}},
        {"banner.catchCanceled",
         {"You left the plaza: the capture is off", "Ты ушёл с площади: захват сорван",
          "Meydandan ayrıldın: ele geçirme iptal", "Saliste de la plaza: la toma se cancela",
          "Você saiu da praça: a tomada foi cancelada", "Tu as quitté la place : la prise est annulée"}},
        {"banner.isYours",
         {"{0} IS YOURS", "{0} ТЕПЕРЬ ТВОЙ", "{0} ARTIK SENİN", "{0} ES TUYO", "{0} É SEU", "{0} EST À TOI"}},
        {"banner.held",
         {"{0} of {1} hoods", "районов: {0} из {1}", "{1} mahalleden {0}", "{0} de {1} barrios",
          "{0} de {1} bairros", "{0} quartiers sur {1}"}},
        {"banner.payout",
         {"+{0} on every payout   {1}", "+{0} с каждой выплаты   {1}", "her ödemede +{0}   {1}",
          "+{0} en cada pago   {1}", "+{0} a cada pagamento   {1}", "+{0} à chaque paiement   {1}"}},
        {"more.rate",
         {"RATE TURF", "ОЦЕНИТЬ TURF", "TURF'Ü OYLA", "VALORA TURF", "AVALIE TURF", "NOTER TURF"}},
        {"more.otherGames",
         {"OUR OTHER GAMES", "НАШИ ДРУГИЕ ИГРЫ", "DİĞER OYUNLARIMIZ", "NUESTROS OTROS JUEGOS",
          "NOSSOS OUTROS JOGOS", "NOS AUTRES JEUX"}},
        {"more.allGames",
         {"ALL OUR GAMES", "ВСЕ НАШИ ИГРЫ", "TÜM OYUNLARIMIZ", "TODOS NUESTROS JUEGOS",
          "TODOS OS NOSSOS JOGOS", "TOUS NOS JEUX"}},
        {"more.restart",
         {"RESTART THE GAME", "ПЕРЕЗАПУСТИТЬ ИГРУ", "OYUNU YENİDEN BAŞLAT", "REINICIAR EL JUEGO",
          "REINICIAR O JOGO", "RELANCER LE JEU"}},
        {"more.restartNote",
         {"Quits; the next start asks about advertisements again",
          "Игра закроется; при запуске снова спросим о рекламе",
          "Oyun kapanır; sonraki açılışta reklamlar yeniden sorulur",
          "Sale del juego; al volver a abrirlo se pregunta de nuevo por los anuncios",
          "Fecha o jogo; na próxima abertura perguntamos de novo sobre anúncios",
          "Quitte le jeu ; au prochain lancement, la question des publicités revient"}},
        {"startup.tagline",
         {"take the city, one hood at a time", "захвати город, район за районом", "şehri al, mahalle mahalle",
          "toma la ciudad, barrio a barrio", "tome a cidade, bairro a bairro",
          "prends la ville, quartier par quartier"}},
        {"startup.loading",
         {"Loading the city...", "Загружаем город...", "Şehir yükleniyor...", "Cargando la ciudad...",
          "Carregando a cidade...", "Chargement de la ville..."}},
        {"consent.title",
         {"Your privacy", "Ваша конфиденциальность", "Gizliliğiniz", "Tu privacidad", "Sua privacidade",
          "Votre vie privée"}},
        {"consent.text",
         {"Turf is free because it shows advertisements. May our advertising partners use data from this "
          "device to choose advertisements that suit you? You can change your mind later under MORE.",
          "Turf бесплатна благодаря рекламе. Можно ли нашим рекламным партнёрам использовать данные "
          "этого устройства, чтобы подбирать рекламу для вас? Передумать можно позже в меню ЕЩЁ.",
          "Turf reklam gösterdiği için ücretsizdir. Reklam ortaklarımız size uygun reklamları seçmek için "
          "bu cihazdaki verileri kullanabilir mi? Fikrinizi daha sonra DAHA FAZLA menüsünden "
          "değiştirebilirsiniz.",
          "Turf es gratis porque muestra anuncios. ¿Pueden nuestros socios publicitarios usar datos de este "
          "dispositivo para elegir anuncios que te interesen? Puedes cambiar de opinión luego en "
          "MÁS.",
          "Turf é gratuito porque mostra anúncios. Nossos parceiros de publicidade podem usar dados deste "
          "aparelho para escolher anúncios do seu interesse? Você pode mudar de ideia depois em "
          "MAIS.",
          "Turf est gratuit grâce à la publicité. Nos partenaires publicitaires peuvent-ils utiliser les "
          "données de cet appareil pour choisir des publicités qui vous correspondent ? Vous pourrez changer "
          "d'avis plus tard dans PLUS."}},
        {"consent.privacyPolicy",
         {"Privacy policy", "Политика конфиденциальности", "Gizlilik politikası", "Política de privacidad",
          "Política de privacidade", "Politique de confidentialité"}},
        {"consent.accept", {"ACCEPT", "ПРИНЯТЬ", "KABUL ET", "ACEPTAR", "ACEITAR", "ACCEPTER"}},
        {"consent.decline", {"DECLINE", "ОТКАЗАТЬСЯ", "REDDET", "RECHAZAR", "RECUSAR", "REFUSER"}},
        {"ads.bannerTag", {"AD", "РЕКЛАМА", "REKLAM", "ANUNCIO", "ANÚNCIO", "PUB"}},
        {"ads.advertisement", {"ADVERTISEMENT", "РЕКЛАМА", "REKLAM", "ANUNCIO", "ANÚNCIO", "PUBLICITÉ"}},
        {"ads.rewarded",
         {"REWARDED ADVERTISEMENT  ·  watch to the end for your reward",
          "РЕКЛАМА С НАГРАДОЙ  ·  досмотри до конца ради награды",
          "ÖDÜLLÜ REKLAM  ·  ödülün için sonuna kadar izle",
          "ANUNCIO CON PREMIO  ·  míralo hasta el final para cobrarlo",
          "ANÚNCIO PREMIADO  ·  assista até o fim para ganhar o prêmio",
          "PUB RÉCOMPENSÉE  ·  va jusqu'au bout pour ta récompense"}},
        {"review.title",
         {"Enjoying Turf?", "Нравится Turf?", "Turf'ü sevdin mi?", "¿Te gusta Turf?", "Curtindo o Turf?",
          "Turf te plaît ?"}},
        {"review.line",
         {"Tap how many stars you would give it", "Сколько звёзд ты дашь игре?",
          "Kaç yıldız verirsin? Birine dokun", "Toca cuántas estrellas le darías",
          "Toque em quantas estrelas você daria", "Touche le nombre d'étoiles que tu lui donnes"}},
        {"review.later", {"LATER", "ПОЗЖЕ", "SONRA", "MÁS TARDE", "DEPOIS", "PLUS TARD"}},
        {"review.never", {"NEVER", "НИКОГДА", "ASLA", "NUNCA", "NUNCA", "JAMAIS"}},
        {"voice.spawn",
         {"New in town? These streets belong to whoever takes them.",
          "Новенький? Эти улицы принадлежат тому, кто их возьмёт.",
          "Şehirde yeni misin? Bu sokaklar onları alanındır.",
          "¿Nuevo en la ciudad? Estas calles son de quien las tome.",
          "Novo na cidade? Estas ruas são de quem as tomar.",
          "Nouveau en ville ? Ces rues sont à qui les prend."}},
        {"voice.afterSpawn",
         {"Follow the marker and take the first hood.", "Иди за меткой и захвати первый район.",
          "İşareti takip et ve ilk mahalleyi al.", "Sigue el marcador y toma el primer barrio.",
          "Siga o marcador e tome o primeiro bairro.", "Suis le repère et prends le premier quartier."}},
        {"voice.firstHood",
         {"That hood is ours now. Keep going.", "Этот район теперь наш. Вперёд.",
          "O mahalle artık bizim. Devam et.", "Ese barrio ya es nuestro. Sigue así.",
          "Esse bairro agora é nosso. Continue.", "Ce quartier est à nous. Continue."}},
        {"voice.weaponBuy",
         {"Now we're talking. Let's put it to use.", "Вот это разговор. Пустим его в дело.",
          "İşte bu. Hadi kullanalım.", "Eso es. Vamos a usarla.", "Agora sim. Vamos usá-la.",
          "Voilà qui change tout. Servons-nous-en."}},
    };
    // Every call hands out the same map, so iterators taken from separate calls can be compared
    // with each other.
    return rows;
}

// Turns a language code into an index that is valid for every row. The answer 0 has two meanings,
// "en" or a code not in the list, and a caller that must tell them apart has to check the code
// itself, as currentLanguage does.
std::size_t columnOf(std::string_view language) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        // The whole code must match, including case: "pt" gives 4, while "PT" or "pt-BR" matches
        // nothing and ends up at 0.
        if (kLanguages[i] == language) {
            return i;
        }
    }
    // An unlisted or empty code falls back to the English column, so the result needs no range
    // check before it indexes a row.
    return 0;
}
} // namespace

// The result is a fresh string, independent of the table and of the views passed in, so the caller
// may change it, as format does.
std::string text(std::string_view key, std::string_view language) {
    // The map's std::less<> comparison lets it search with the string_view directly, without first
    // making a std::string of the key.
    const auto it = table().find(key);
    if (it == table().end()) {
        // The key is copied out as it came, so a misspelt "hud.gass" appears on screen as
        // "hud.gass" in every language.
        return std::string(key);
    }
    // The index is in range for any language code, but the entry must not be null, which holds as
    // long as the row has a text for each language.
    return it->second[columnOf(language)];
}

// Arguments belong to marks by number, not by where the marks stand in the sentence. "banner.held"
// with "3" and "12" gives "3 of 12 hoods" in English; the Turkish "{1} mahalleden {0}" first
// becomes "{1} mahalleden 3" and then "12 mahalleden 3".
std::string format(std::string_view key, std::string_view language,
                   std::initializer_list<std::string_view> args) {
    // For an unknown key this is the key itself, which normally has no marks, so the arguments
    // then have no effect.
    std::string out = text(key, language);
    std::size_t index = 0;
    for (const std::string_view arg : args) {
        // The number goes up for every argument, whether or not its mark is found, so a
        // translation that leaves out "{0}" still gets the second argument at "{1}".
        const std::string mark = "{" + std::to_string(index++) + "}";
        // Only the first occurrence of a mark is replaced, so a text should use each number once.
        // An argument without a mark is dropped silently, and a mark without an argument stays
        // visible in the result.
        if (const std::size_t at = out.find(mark); at != std::string::npos) {
            // An argument may be longer or shorter than its mark. Positions after it then move,
            // which does no harm because the next mark is searched for afresh.
            out.replace(at, mark.size(), arg);
        }
    }
    return out;
}

// One lookup answers for all languages, since a row holds a column for each of them. The texts in
// the columns are not looked at.
bool has(std::string_view key) {
    return table().contains(key);
}

// Steps may be negative to go backwards, and may exceed the number of languages; the sum of
// position and steps only has to fit in an int. The result is always one of the listed codes.
std::string neighbourLanguage(std::string_view language, int steps) {
    // Kept as a signed int so that a negative step stays negative in the arithmetic below instead
    // of turning into a huge unsigned number.
    const auto count = static_cast<int>(kSettingsOrder.size());
    const auto at = std::find(kSettingsOrder.begin(), kSettingsOrder.end(), language);
    // A code that is not in the list counts as the first place, "ru", so one step forward from it
    // gives "en".
    const int from = at == kSettingsOrder.end() ? 0 : static_cast<int>(at - kSettingsOrder.begin());
    // In C++ the remainder of a negative number is negative or zero, so count is added and the
    // remainder taken again to land in 0 to 5. One step back from "ru" is 0 - 1 = -1, then -1 + 6
    // = 5, which is "fr"; one step on from "fr" is 6, which wraps to 0, "ru".
    return std::string(kSettingsOrder[static_cast<std::size_t>(((from + steps) % count + count) % count)]);
}

// Only reads the store: a language taken from the device is not saved, so it is worked out again
// on each call until a choice is stored.
std::string currentLanguage(const StoreView& store) {
    // A stored choice wins over the device, so changing the device's language later has no effect
    // on the game. The stored code is returned unchecked; with one that is not in the table,
    // text() shows English.
    if (store.hasKey("Language")) {
        return store.getString("Language");
    }
    const std::string device = systemLanguage();
    // Column 0 alone does not show that the device's language is supported, hence the extra
    // comparison with "en". A device set to "tr" has column 2 and keeps "tr"; one set to "de" gets
    // column 0, is not "en", and so becomes "en".
    return columnOf(device) != 0 || device == "en" ? device : "en";
}

} // namespace turf::ui_strings
