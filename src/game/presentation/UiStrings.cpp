#include "game/presentation/UiStrings.h"

#include <array>
#include <map>

#include "platform/scene/SystemLanguage.h"
#include "platform/store/StoreView.h"

namespace turf::ui_strings {

namespace {
constexpr std::array<std::string_view, 6> kLanguages = {"en", "ru", "tr", "es", "pt", "fr"};
using Row = std::array<const char*, kLanguages.size()>;

// One row per key, in the order of kLanguages.
const std::map<std::string, Row, std::less<>>& table() {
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
    return rows;
}

std::size_t columnOf(std::string_view language) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (kLanguages[i] == language) {
            return i;
        }
    }
    return 0;
}
} // namespace

std::string text(std::string_view key, std::string_view language) {
    const auto it = table().find(key);
    if (it == table().end()) {
        return std::string(key);
    }
    return it->second[columnOf(language)];
}

bool has(std::string_view key) {
    return table().contains(key);
}

std::string currentLanguage(const StoreView& store) {
    if (store.hasKey("Language")) {
        return store.getString("Language");
    }
    const std::string device = systemLanguage();
    return columnOf(device) != 0 || device == "en" ? device : "en";
}

} // namespace turf::ui_strings
