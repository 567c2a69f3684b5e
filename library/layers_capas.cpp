// What a construction computes with its layers: U, the insulation layer, the report and the layer
// listing.

#include <algorithm>

#include "library/asegurar_elemento.h"
#include "library/grupos_construccion.h"
#include "library/layers.h"
#include "library/libreria_materiales.h"
#include "library/material.h"
#include "library/tipos_objeto.h"
#include "platform/numeros_usuario.h"
#include "platform/textos.h"

namespace {

// Turns the named layers of a construction into thermal records and derives the U-value, the
// insulation thickness, the report and the listing from them. A material is taken by conductivity
// when its "Tipologia" equals Material::kPropiedades and by resistance otherwise; a name that is
// not found keeps the record's default class, with its thickness. The U-value looks names up in
// library instance 0, while the insulation thickness and the listing use libreriaMateriales. The
// names in materiales and the texts in espesores are paired by index, though espesores may be
// shorter.
CapaTermica Capa(const ObjetoBase* material, double espesor) {
    CapaTermica capa;
    capa.espesor = espesor;
    if (material == nullptr) {
        return capa;
    }
    std::string tipologia;
    material->ObtenerTexto("Tipologia", tipologia);
    float valor = 0.0F;
    if (tipologia == Material::kPropiedades) {
        capa.clase = CapaTermica::Clase::Propiedades;
        material->ObtenerReal("Conductividad", valor);
        capa.conductividad = valor;
    } else {
        capa.clase = CapaTermica::Clase::Resistencia;
        material->ObtenerReal("Resistencia", valor);
        capa.resistencia = valor;
    }
    return capa;
}

std::string Patron(double valor, std::string_view patron) {
    return plataforma::FormatoNumero(valor, patron);
}

}  // namespace

// Gives one record per material in the same order, even for a null library or an unknown name, so
// an index into materiales is also valid in the result.
std::vector<CapaTermica> Layers::CapasTermicas(ObjetoBase* libreria) const {
    std::vector<CapaTermica> capas;
    for (std::size_t i = 0; i < materiales.size(); ++i) {
        const ObjetoBase* material =
            libreria != nullptr ? libreria->BuscarPorNombre(materiales[i]) : nullptr;
        capas.push_back(Capa(material, EspesorCapa(i)));
    }
    return capas;
}

std::optional<std::size_t> Layers::CapaAislante() const {
    for (std::size_t i = 0; i < materiales.size(); ++i) {
        if (plataforma::IgualesSinMayusculas(materiales[i], kMaterialAislante)) {
            return i;
        }
    }
    return std::nullopt;
}

float Layers::CalcularTransmitancia() const {
    return static_cast<float>(
        Transmitancia(CapasTermicas(bdMateriales::Instancia(0)), ResistenciaSuperficial(Grupo)));
}

float Layers::EspesorAislante(float limite) const {
    std::vector<CapaTermica> capas = CapasTermicas(libreriaMateriales);
    std::optional<std::size_t> aislante = CapaAislante();
    // Without the layer yet, the one to be added: of the library's insulation material.
    const ObjetoBase* material = libreriaMateriales != nullptr
                                     ? libreriaMateriales->BuscarPorNombre(kMaterialAislante)
                                     : nullptr;
    // The trial layer starts at zero thickness and exists only in this local list; the
    // construction itself is unchanged. If the library lacks the material too, aislante stays
    // empty and is passed on that way.
    if (!aislante && material != nullptr) {
        capas.push_back(Capa(material, 0.0));
        aislante = capas.size() - 1;
    }
    return static_cast<float>(
        EspesorAislanteParaLimite(capas, aislante, limite, ResistenciaSuperficial(Grupo)));
}

void Layers::BuscarCapaAislante(float limite) {
    const std::optional<std::size_t> existente = CapaAislante();
    // Must come before EspesorAislante, which looks the material up in libreriaMateriales and can
    // add a trial layer only if it is there. The copied material stays in the library even when no
    // thickness is needed and the layers are left alone.
    TraerMaterialAislante(existente ? materiales[*existente] : std::string(kMaterialAislante));
    const float espesor = EspesorAislante(limite);
    if (espesor <= 0.0F) {
        return;
    }
    const std::string texto = plataforma::RealGeneral(espesor);
    if (const std::optional<std::size_t> capa = existente) {
        // A layer without a thickness stays without one: its construction is reported, not
        // written, when the calculation asks for it.
        if (*capa < espesores.size()) {
            espesores[*capa] = texto;
        }
        return;
    }
    // The second layer; the first of a construction without layers.
    const std::size_t posicion = std::min<std::size_t>(1, materiales.size());
    materiales.insert(materiales.begin() + static_cast<long>(posicion),
                      std::string(kMaterialAislante));
    // Clamped a second time because espesores can be shorter than materiales, and an iterator
    // beyond its end would be invalid.
    espesores.insert(espesores.begin() + static_cast<long>(std::min(posicion, espesores.size())),
                     texto);
}

void Layers::TraerMaterialAislante(const std::string& nombre) {
    ObjetoBase* estandar = bdMateriales::Instancia(0);
    // Nothing is copied when the construction already uses the standard library or when that
    // library does not know the name.
    if (libreriaMateriales == nullptr || estandar == nullptr || libreriaMateriales == estandar ||
        estandar->BuscarPorNombre(nombre) == nullptr) {
        return;
    }
    AsegurarElemento(libreriaMateriales, estandar, nombre, kTipoMaterial);
}

// The thickness list gets its own heading and one row per layer, matching the rows from "MATERIAL"
// onwards, not the three lines before them. Without that list, or without layers, both headings
// are left out.
void Layers::DescribirInforme(ListaTextos& lineas, ListaTextos* listaEspesores,
                              bool conCapas) const {
    lineas.push_back("NOMBRE: " + Nombre);
    lineas.push_back("GRUPO: " + Grupo);
    lineas.push_back("");
    if (conCapas && !materiales.empty() && listaEspesores != nullptr) {
        lineas.push_back("MATERIAL");
        listaEspesores->push_back("ESPESOR");
        for (std::size_t i = 0; i < materiales.size(); ++i) {
            lineas.push_back(materiales[i]);
            listaEspesores->push_back(Patron(EspesorCapa(i), "0.000") + " m");
        }
    }
    // The escape is a superscript two in Latin-1. It ends at "k" because that is not a hexadecimal
    // digit; a letter from A to F there would be absorbed into it.
    lineas.push_back("U:     " + Patron(CalcularTransmitancia(), "0.00") + " W/(m\xB2k)");
    if (!tipos.empty()) {
        std::string linea = "TIPOS: ";
        for (std::size_t i = 0; i < tipos.size(); ++i) {
            linea += (i == 0 ? "" : ", ") + tipos[i];
        }
        lineas.push_back(linea);
    }
    // Everything below concerns ground floors only, so other groups end their report here.
    if (Grupo != grupos::kSuelos) {
        return;
    }
    switch (tipoSuelo) {
        case 1:
            lineas.push_back("En contacto con el aire");
            break;
        case 2:
            lineas.push_back("En contacto con un vacio sanitario");
            break;
        case 3:
            lineas.push_back("En contacto con el tereno");
            break;
        default:
            break;
    }
    if (aislantePerimetral != 0) {
        lineas.push_back("Tiene aislante perimetral");
        lineas.push_back("Resistencia perimetral:   " + Patron(resistenciaPerimetral, "0.0"));
    }
    lineas.push_back("Profundidad:   " + Patron(profundidad, "0.00"));
}

// An unused construction adds nothing. A used one adds three entries to nombres (name, U, a fixed
// 0.00) but one per layer to the other two lists, so the lists do not line up by index.
void Layers::ListarCapas(ListaTextos& nombres, ListaTextos& listaMateriales,
                         ListaTextos& listaEspesores) const {
    if (!utilizado) {
        return;
    }
    nombres.push_back(Nombre);
    const std::vector<CapaTermica> capas = CapasTermicas(libreriaMateriales);
    // Layer resistances add up in series. A total of 2.33 gives 1 / (2.33 + 0.17) = 0.40; with no
    // layers the sum stays 0 and the result is 1 / 0.17 = 5.88.
    double r = 0.0;
    for (std::size_t i = 0; i < capas.size(); ++i) {
        listaMateriales.push_back(materiales[i]);
        // A layer given by a resistance has no thickness to show.
        const bool conEspesor = capas[i].clase != CapaTermica::Clase::Resistencia;
        listaEspesores.push_back(Patron(conEspesor ? capas[i].espesor : 0.0, "0.000"));
        r += ResistenciaCapa(capas[i]);
    }
    // The listing takes an exterior surface resistance whatever the group.
    nombres.push_back(Patron(1.0 / (r + 0.17), "0.00"));
    nombres.push_back(Patron(0.0, "0.00"));
}
