#include "host/reference/StammdatenReader.h"

#include <algorithm>
#include <initializer_list>

#include <toml++/toml.h>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "host/reference/HostError.h"
#include "host/reference/Resources.h"

namespace alvo::host {

namespace {

constexpr std::size_t kGewichteteStellen = 12;
constexpr std::string_view kZweierVerfahren = "2er-Verfahren";
constexpr std::string_view kVerfahrensnamen[] = {"11er-Verfahren", kZweierVerfahren,
                                                 "modifiziertes 11er-Verfahren", "11er-Verfahren-NRW"};

[[noreturn]] void fail(const toml::source_region& stelle, std::string_view grund) {
    throw HostError(
        concat("broken master data: ", stelle.path ? *stelle.path : "", ':', stelle.begin.line, ": ", grund));
}

void require(bool bedingung, const toml::node& node, std::string_view erwartet) {
    if (!bedingung) {
        fail(node.source(), concat("expected ", erwartet));
    }
}

/// A misspelt key must not pass: the data would silently check less.
const toml::table& table(const toml::node& node, std::initializer_list<std::string_view> erlaubt = {}) {
    require(node.is_table(), node, "a table");
    for (const auto& [key, value] : *node.as_table()) {
        if (erlaubt.size() > 0 && std::ranges::count(erlaubt, key.str()) == 0) {
            fail(key.source(), concat("unknown key '", key.str(), "'"));
        }
    }
    return *node.as_table();
}

const toml::node& member(const toml::table& table, std::string_view key) {
    require(table.contains(key), table, concat("the key '", key, "'"));
    return *table.get(key);
}

std::string text(const toml::node& node) {
    require(node.is_string(), node, "a text");
    std::optional<std::string> converted = latin9::fromUtf8(node.as_string()->get());
    require(converted.has_value(), node, "characters of ISO-8859-15");
    return std::move(*converted);
}

template <int kMin, int kMax>
int number(const toml::node& node) {
    const std::int64_t value = node.value_exact<std::int64_t>().value_or(kMin - 1);
    if (value < kMin || value > kMax) {
        fail(node.source(), concat("expected a number from ", kMin, " to ", kMax));
    }
    return static_cast<int>(value);
}

/// The entries of a list, each through `read`; none when the list is left out.
template <typename Read>
auto list(const toml::node* node, Read read) {
    std::vector<decltype(read(*node))> entries;
    if (node != nullptr) {
        require(node->is_array(), *node, "a list");
        for (const toml::node& entry : *node->as_array()) {
            entries.push_back(read(entry));
        }
    }
    return entries;
}

Pruefverfahren leseVerfahren(const toml::node& node) {
    const toml::table& eintrag = table(node, {"name", "faktoren", "summanden"});
    Pruefverfahren verfahren{text(member(eintrag, "name")), list(eintrag.get("faktoren"), number<0, 9999>),
                             list(eintrag.get("summanden"), number<0, 9>)};
    require(std::ranges::count(kVerfahrensnamen, verfahren.name) > 0, node, "the name of a known procedure");
    require(verfahren.faktoren.size() == kGewichteteStellen, node, "12 factors");
    require(verfahren.name != kZweierVerfahren || verfahren.summanden.size() == kGewichteteStellen, node,
            "12 summands");
    return verfahren;
}

Landesform leseLandesform(const toml::node& node) {
    const std::string muster = text(node);
    std::string_view rest = muster;
    const auto take = [&rest](std::size_t laenge) {
        const std::string_view teil = rest.substr(0, laenge);
        rest.remove_prefix(teil.size());
        return teil;
    };
    const auto zwischentext = [&] { return std::string(take(rest.find_first_not_of("0123456789/ -"))); };
    const auto stellen = [&](char buchstabe) {
        return static_cast<unsigned>(take(rest.find_first_not_of(buchstabe)).size());
    };

    Landesform form;
    form.vorFinanzamt = zwischentext();
    form.finanzamtStellen = stellen('F');
    form.vorBezirk = zwischentext();
    form.bezirkStellen = stellen('B');
    form.vorNummer = zwischentext();
    form.nummerStellen = stellen('U');
    form.vorPruefziffer = zwischentext();
    require(rest == "P" && form.finanzamtStellen >= 2 && form.finanzamtStellen <= 4 &&
                form.bezirkStellen >= 3 && form.nummerStellen >= 3 &&
                form.bezirkStellen + form.nummerStellen == 7,
            node, "a form such as \"FF/BBB/UUUUP\"");
    return form;
}

std::pair<int, int> leseBereich(const toml::node& node) {
    const std::vector<int> grenzen = list(&node, number<1, 9999>);
    require(grenzen.size() == 2 && grenzen[0] <= grenzen[1], node, "the first and the last district");
    return {grenzen[0], grenzen[1]};
}

std::pair<std::string, std::string> leseNegativmuster(const toml::node& node, const Landesform& form) {
    const std::string bezirk = text(node);
    require(!bezirk.empty() && bezirk.size() <= form.bezirkStellen &&
                bezirk.find_first_not_of("0123456789.") == std::string::npos,
            node, "a district, with \".\" for any digit");
    return {concat(".{5}", std::string(form.bezirkStellen - bezirk.size(), '0'), bezirk, ".*"),
            "Bezirk " + bezirk};
}

Land leseLand(std::string_view empfaenger, const toml::table& eintrag, const toml::table& wurzel) {
    const auto verfahren = [&wurzel](const toml::table& nutzer) {
        const toml::node& name = member(nutzer, "verfahren");
        const toml::node* definition = table(member(wurzel, "verfahren")).get(text(name));
        require(definition != nullptr, name, "a key of the table 'verfahren'");
        return leseVerfahren(*definition);
    };

    Land land{std::string(empfaenger), leseLandesform(member(eintrag, "form")), verfahren(eintrag)};
    land.ausnahmen = list(eintrag.get("ausnahmen"), [&verfahren](const toml::node& node) {
        const toml::table& ausnahme = table(node, {"finanzaemter", "bezirke", "verfahren"});
        return Ausnahme{list(&member(ausnahme, "finanzaemter"), number<1000, 9999>),
                        list(ausnahme.get("bezirke"), leseBereich), verfahren(ausnahme)};
    });
    for (const toml::table* quelle : {&wurzel, &eintrag}) {
        const auto muster = list(quelle->get("gesperrte_bezirke"), [&land](const toml::node& node) {
            return leseNegativmuster(node, land.form);
        });
        land.negativmuster.insert(land.negativmuster.end(), muster.begin(), muster.end());
    }
    return land;
}

Stammdaten::Inhalt leseInhalt(const toml::node& dokument) {
    const toml::table& wurzel =
        table(dokument, {"laenderkuerzel", "gesperrte_bezirke", "bekannte_finanzaemter", "finanzamtsnamen",
                         "verfahren", "land"});
    Stammdaten::Inhalt inhalt;
    for (const auto& [name, node] : table(member(wurzel, "land"))) {
        const toml::table& eintrag =
            table(node, {"nummern", "form", "verfahren", "ausnahmen", "gesperrte_bezirke"});
        const Land land = leseLand(name.str(), eintrag, wurzel);
        for (const int nummer : list(&member(eintrag, "nummern"), number<10, 99>)) {
            require(inhalt.laender.emplace(nummer, land).second, node, "a number that no other Land has");
        }
    }
    if (const toml::node* bekannte = wurzel.get("bekannte_finanzaemter")) {
        const std::vector<int> nummern = list(bekannte, number<1000, 9999>);
        inhalt.bekannteFinanzaemter.emplace(nummern.begin(), nummern.end());
    }
    if (const toml::node* namen = wurzel.get("finanzamtsnamen")) {
        for (const auto& [nummer, name] : table(*namen)) {
            inhalt.finanzamtsnamen.emplace(nummer.str(), text(name));
        }
    }
    const std::vector<std::string> kuerzel = list(wurzel.get("laenderkuerzel"), text);
    inhalt.laenderkuerzel.insert(kuerzel.begin(), kuerzel.end());
    return inhalt;
}

}  // namespace

Stammdaten leseStammdaten(std::string_view toml, std::string_view quelle) {
    try {
        return Stammdaten(leseInhalt(toml::parse(toml, quelle)));
    } catch (const toml::parse_error& error) {
        fail(error.source(), error.description());
    }
}

Stammdaten eingebauteStammdaten() {
    return leseStammdaten(inflated(kStammdaten), "stammdaten.toml");
}

}  // namespace alvo::host
