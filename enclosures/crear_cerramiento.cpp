/*
 * Finds or makes a space's enclosure for a kind name. A table row gives the kind code, the place,
 * the name suffix and the default construction, and the place is recognised by the child's
 * "Origen" text. The search runs before any creation, and a new child gets an "Origen" the search
 * recognises, so repeating a call finds the same enclosure. "Techo" and "Pared" have no row and go
 * their own ways. For sides, the space's current side must be set before the call.
 */
#include "enclosures/crear_cerramiento.h"
#include "enclosures/quitar_cerramiento.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "envelope/muro.h"
#include "model/defectos.h"
#include "model/espacio.h"

namespace {

enum class Lugar { Suelo, Techo, Lado };

// One kind name and what is needed to find or make its enclosure. The kind code here, not the
// caller's, decides for names that have a row.
struct FilaCerramiento {
    std::string_view tipoNombre;
    int tipo;
    Lugar lugar;
    std::string_view sufijo;
    bool delNombre;  // the base name starts with `Nombre`, not with the BDL name
    std::string_view claveDefecto;
};

// Code and suffix alone do not tell rows apart: "SueloInterior" and "TechoInterior" share 5 and
// "_FI", and only the place separates a floor from a top.
constexpr std::array<FilaCerramiento, 10> kFilas{{
    {"Suelo", 6, Lugar::Suelo, "_FTER", false, "ForjadosTerreno"},
    {"SueloExterior", 3, Lugar::Suelo, "_FE", false, "ForjadosExteriores"},
    {"SueloInterior", 5, Lugar::Suelo, "_FI", false, "PEConstruccionH"},
    {"TechoInterior", 5, Lugar::Techo, "_FI", false, "PEConstruccionH"},
    {"TechoExterior", 3, Lugar::Techo, "_FE", false, "CUConstruccion"},
    {"Cubierta", 8, Lugar::Techo, "_CUB", false, "CUConstruccion"},
    {"TechoTerreno", 6, Lugar::Techo, "_FTER", false, "ForjadosTerreno"},
    {"ParedExterior", 3, Lugar::Lado, "_PE", false, "PEConstruccionV"},
    {"ContactoTerreno", 6, Lugar::Lado, "_PCT", true, "TEConstruccion"},
    {"ParedInterior", 5, Lugar::Lado, "_PIV", false, "ParticionesInterioresConstruccion"},
}};

std::string Origen(const ObjetoBase& hijo) {
    return TextoPropiedad(hijo, "Origen");
}

// The side text matters only for Lugar::Lado; floors and tops accept several spellings.
bool EnLugar(std::string_view origen, Lugar lugar, const std::string& lado) {
    switch (lugar) {
        case Lugar::Suelo:
            return EsOrigenDeSuelo(origen);
        case Lugar::Techo:
            return EsOrigenDeTecho(origen);
        case Lugar::Lado:
            return origen == lado;
    }
    return false;
}

// Looks the child up by the name CrearHijo gave it, which may not be the base name. Null when it
// is not found as a wall.
Muro* Crear(Espacio& espacio, const std::string& base, int tipo) {
    const std::string nombre = espacio.CrearHijo(base, tipo);
    return dynamic_cast<Muro*>(espacio.BuscarPorNombre(nombre));
}

// The first enclosure of the row's kind in its place. A side is looked up in the space's index,
// so that making a wall on each side of a long outline does not walk all the walls made before.
ObjetoBase* Existente(const Espacio& espacio, const FilaCerramiento& fila,
                      const std::string& lado) {
    // Several enclosures can stand on one side, so the kind is still compared: a wall of kind 3
    // there does not stop one of kind 5 from being made.
    if (fila.lugar == Lugar::Lado) {
        for (ObjetoBase* hijo : espacio.CerramientosEn(lado)) {
            if (hijo->ObtenerTipo() == fila.tipo) {
                return hijo;
            }
        }
        return nullptr;
    }
    for (int i = 0; i < espacio.NumeroHijos(); ++i) {
        ObjetoBase* hijo = espacio.ObtenerHijo(i);
        if (hijo->ObtenerTipo() == fila.tipo && EnLugar(Origen(*hijo), fila.lugar, lado)) {
            return hijo;
        }
    }
    return nullptr;
}

// The pointer leads into the constant table and stays valid for the whole run. Null means a name
// without a row.
const FilaCerramiento* Fila(std::string_view tipoNombre) {
    for (const FilaCerramiento& fila : kFilas) {
        if (fila.tipoNombre == tipoNombre) {
            return &fila;
        }
    }
    return nullptr;
}

// The top of the caller's kind: one of another kind gives way to a new one that keeps its
// construction.
Muro* TechoDeTipo(Espacio& espacio, int tipo) {
    const std::string base = espacio.ObtenerNombreBDL() + "_Techo";
    // The first child located at the top settles the result, and each path from there returns.
    // That is why deleting a child inside this loop does not upset the index.
    for (int i = 0; i < espacio.NumeroHijos(); ++i) {
        ObjetoBase* hijo = espacio.ObtenerHijo(i);
        if (!EsOrigenDeTecho(Origen(*hijo))) {
            continue;
        }
        if (hijo->ObtenerTipo() == tipo) {
            auto* muro = dynamic_cast<Muro*>(hijo);
            if (muro != nullptr) {
                // A top of the right kind is kept, but its location is rewritten, so "TOP" or
                // "Techo" becomes "TECHO".
                muro->PonerTexto("Origen", "TECHO");
            }
            return muro;
        }
        std::string construccion;
        // Read before the removal, because the old top cannot be asked afterwards.
        hijo->ObtenerTexto("Construcción", construccion);
        QuitarCerramiento(espacio, *hijo);
        Muro* nuevo = Crear(espacio, base, tipo);
        if (nuevo != nullptr) {
            nuevo->PonerTexto("Construcción", construccion);
            nuevo->PonerTexto("Origen", "TECHO");
        }
        return nuevo;
    }
    // Reached when no child is at the top. This path sets no construction, not even the project's
    // default.
    Muro* nuevo = Crear(espacio, base, tipo);
    if (nuevo != nullptr) {
        nuevo->PonerTexto("Origen", "TECHO");
    }
    return nuevo;
}

}  // namespace

bool EsOrigenDeTecho(std::string_view origen) {
    return origen == "Techo" || origen == "TOP" || origen == "TECHO";
}

bool EsOrigenDeSuelo(std::string_view origen) {
    return origen == "Suelo" || origen == "BOTTOM" || origen == "SUELO";
}

std::string OrigenDeLado(int lado) {
    return "ESPCO-V" + std::to_string(lado + 1);
}

// The kind code passed in is used for "Techo" alone.
Muro* CrearCerramiento(Espacio& espacio, std::string_view tipoNombre, int tipo) {
    const std::string lado = OrigenDeLado(espacio.LadoActual());
    if (tipoNombre == "Techo") {
        return TechoDeTipo(espacio, tipo);
    }
    // "Pared" stands for any kind, so there is no code to create one with.
    if (tipoNombre == "Pared") {
        return BuscarCerramiento(espacio, tipoNombre);
    }
    const FilaCerramiento* fila = Fila(tipoNombre);
    if (fila == nullptr) {
        return nullptr;
    }
    // Only an enclosure of the row's own kind counts as existing; one of another kind at the same
    // place is left there beside the new one.
    if (ObjetoBase* existente = Existente(espacio, *fila, lado)) {
        return dynamic_cast<Muro*>(existente);
    }
    const std::string primero =
        fila->delNombre ? espacio.ObtenerNombre() : espacio.ObtenerNombreBDL();
    Muro* nuevo = Crear(espacio, primero + std::string(fila->sufijo), fila->tipo);
    if (nuevo == nullptr) {
        return nullptr;
    }
    // These texts are what later searches compare. With current side 2 the wall is stored under
    // "ESPCO-V3", and the next call for that side asks for the same text.
    switch (fila->lugar) {
        case Lugar::Suelo:
            nuevo->PonerTexto("Origen", "SUELO");
            break;
        case Lugar::Techo:
            nuevo->PonerTexto("Origen", "TECHO");
            break;
        case Lugar::Lado:
            nuevo->PonerTexto("Origen", lado);
            break;
    }
    const std::string construccion = TextoPropiedad(ObtenerDefectos(), fila->claveDefecto);
    // Without a project default the new enclosure keeps whatever construction it was created with.
    if (!construccion.empty()) {
        nuevo->PonerTexto("Construcción", construccion);
    }
    return nuevo;
}

Muro* BuscarCerramiento(const Espacio& espacio, std::string_view tipoNombre) {
    const std::string lado = OrigenDeLado(espacio.LadoActual());
    if (tipoNombre == "Pared") {
        // Whatever its kind, the first enclosure listed for the side is taken.
        const std::vector<ObjetoBase*> enLado = espacio.CerramientosEn(lado);
        return enLado.empty() ? nullptr : dynamic_cast<Muro*>(enLado.front());
    }
    const FilaCerramiento* fila = Fila(tipoNombre);
    // A name without a row, "Techo" included, gives null.
    return fila != nullptr ? dynamic_cast<Muro*>(Existente(espacio, *fila, lado)) : nullptr;
}
