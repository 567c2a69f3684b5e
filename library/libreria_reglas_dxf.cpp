/*
 * Loads and writes a library of DXF rules and looks constructions up in it by exact text. Both
 * public searches share one linear scan that reads the rules through their named properties, so
 * the earliest matching rule in library order wins.
 */
#include "library/libreria_reglas_dxf.h"

#include <optional>

#include "library/banners.h"
#include "library/tipos_objeto.h"

namespace {

// Starts from an empty string, so a property the rule leaves untouched compares equal to an empty
// search text.
std::string Texto(const ObjetoBase& regla, std::string_view propiedad) {
    std::string texto;
    regla.ObtenerTexto(propiedad, texto);
    return texto;
}

// The construction of the first rule of the group (and of the line type, when one is given).
std::string Construccion(const ObjetoBase& libreria, std::string_view grupo,
                         std::optional<std::string_view> tipoLinea) {
    for (int i = 0; i < libreria.NumeroHijos(); ++i) {
        const ObjetoBase& regla = *libreria.ObtenerHijo(i);
        if (Texto(regla, "Grupo") == grupo &&
            (!tipoLinea || Texto(regla, "TipoLinea") == *tipoLinea)) {
            // The first match ends the search even when its construction is empty: an empty answer
            // can mean no rule or a rule without one.
            return Texto(regla, "Construccion");
        }
    }
    return {};
}

}  // namespace

void bdReglaDXF::LeerDeBDL(LeerBDL& lector) {
    CargarBloques(lector, {"DXF-RULE ", kTipoReglaDXF, Duplicado::Saltar,
                           NombreCompletoTrasLeer::NombreItem});
}

void bdReglaDXF::EscribirBDL(std::ostream& salida) {
    EscribirBanner(salida, banners::kTreinta, "            REGLAS DXF", " ");
    bdLibreria::EscribirBDL(salida);
}

std::unique_ptr<ObjetoBase> bdReglaDXF::QuitarHijo(ObjetoBase* item) {
    return Contenedor::QuitarHijo(item);
}

std::string bdReglaDXF::BuscarConstruccion(std::string_view tipoLinea,
                                           std::string_view grupo) const {
    return Construccion(*this, grupo, tipoLinea);
}

std::string bdReglaDXF::ConstruccionDeGrupo(std::string_view grupo) const {
    return Construccion(*this, grupo, std::nullopt);
}
