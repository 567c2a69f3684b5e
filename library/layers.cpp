/*
 * Keeps the state of a construction and serves it by display name: the Obtener methods read a
 * field or leave the out-value alone, the Poner methods validate typed text and record the outcome
 * in a colour beside the value. CopiarDe works through those same names, so it can copy from
 * another kind of object. Materials and thicknesses are two parallel lists paired by position, and
 * nothing here forces them to equal length. Two libraries take part: the bound one, where layer
 * materials are looked up, and the one of the parent library's kind, which CompletarMateriales
 * fills from it.
 */
#include "library/layers.h"

#include <algorithm>

#include "library/grupos_construccion.h"
#include "library/libreria_materiales.h"
#include "library/renombrar.h"
#include "library/tipos_objeto.h"
#include "platform/numeros.h"
#include "platform/numeros_usuario.h"
#include "platform/textos.h"

namespace {

// A typed real of a construction: from 0 up to its maximum, 0 by default.
struct RealValidado {
    std::string_view nombre;
    // Pointers to members, so one table row can name a value and its colour for whichever
    // construction PonerTexto runs on.
    float Layers::*valor;
    PropiedadColor Layers::*color;
    float maximo;
};

}  // namespace

// The lists of year bands and building types are created here and not on demand: PonerLista,
// CopiarDe and the BDL methods dereference both pointers without a test, so they must exist from
// the start.
Layers::Layers(std::string nombre) : ObjetoBase(std::move(nombre)) {
    tipo = kTipoLayers;
    NombreCompleto.clear();
    Grupo = grupos::kOtro;
    tipoDefinicion = 1;
    utilizado = false;
    vigencia = std::make_unique<ListaTextos>(ListaTextos{"A", "B", "C", "D", "E", "F"});
    edificios = std::make_unique<ListaTextos>();
}

// Binds the library that BuscarMaterial searches. It is independent of the parent library, which
// decides where CompletarMateriales creates materials; changing one does not change the other.
void Layers::PonerTipoLibreria(ObjetoBase* libreria) {
    libreriaMateriales = libreria;
}

std::string Layers::NombreMaterial(int indice) const {
    // The negative test precedes the cast, since -1 as an unsigned index would become a huge
    // number.
    if (indice < 0 || static_cast<std::size_t>(indice) >= materiales.size()) {
        return {};
    }
    return materiales[static_cast<std::size_t>(indice)];
}

// Null stands both for "no library bound" and for "name not in it", so callers need a single test.
ObjetoBase* Layers::BuscarMaterial(std::string_view nombre) const {
    return libreriaMateriales != nullptr ? libreriaMateriales->BuscarPorNombre(nombre) : nullptr;
}

// Parses the stored text on each call. A layer past the end of the list and a text that cannot be
// read both give 0: with three materials and two thicknesses, layer index 2 has thickness 0.
double Layers::EspesorCapa(std::size_t indice) const {
    if (indice >= espesores.size()) {
        return 0.0;
    }
    // A copy, because the separator is adjusted in place and the stored text must stay as it is in
    // a const method.
    std::string texto = espesores[indice];
    plataforma::AjustarSeparadorDecimal(texto);
    double valor = 0.0;
    return plataforma::LeerRealUsuario(texto, valor) ? valor : 0.0;
}

void Layers::ObtenerTexto(std::string_view nombre, std::string& valor) const {
    // The base class answers the identity texts first; what follows is reached only by names it
    // did not take.
    if (ObtenerTextoIdentidad(nombre, valor)) {
        return;
    }
    if (nombre == "Nombre") {
        valor = Nombre;
    } else if (nombre == "Numero materiales") {
        valor = plataforma::FormatoC("%i", static_cast<int>(materiales.size()));
    } else if (nombre == "Ifr") {
        valor = plataforma::RealGeneral(ifr);
    } else if (nombre == "Imagen") {
        valor = Imagen;
    } else if (nombre == "Colocación") {
        valor = plataforma::FormatoC("%i", colocacion);
    } else if (nombre == "Posición") {
        valor = posicion;
    } else if (nombre == "Relación") {
        // Rounded for display: a value of 1.234 is shown with two decimals. ObtenerReal gives the
        // unrounded number.
        valor = plataforma::FormatoNumero(relacion, "0.00");
    } else if (nombre == "Tipo suelo") {
        valor = plataforma::FormatoNumero(tipoSuelo, "0");
    } else if (nombre == "Aislante perimetral") {
        valor = plataforma::FormatoNumero(aislantePerimetral, "0");
    } else if (nombre == "Resistencia perimetral") {
        // Two decimals: a picture with thousands grouping showed 0.55 as "001", and the form
        // that takes it back stored 1.
        valor = plataforma::FormatoNumero(resistenciaPerimetral, "0.00");
    } else if (nombre == "Profundidad") {
        valor = plataforma::FormatoNumero(profundidad, "0");
    }
}

void Layers::ObtenerReal(std::string_view nombre, float& valor) const {
    if (nombre == "Ifr") {
        valor = ifr;
    } else if (nombre == "Relación") {
        valor = relacion;
    } else if (nombre == "Transmitancia") {
        valor = transmitancia;
    } else if (nombre == "Peso") {
        valor = peso;
    } else if (nombre == "Resistencia perimetral") {
        valor = resistenciaPerimetral;
    } else if (nombre == "Profundidad") {
        valor = profundidad;
    } else if (nombre == "Espesor") {
        // Adds up in double and narrows once at the end, so rounding does not build up over the
        // layers. Layers of 0.115, 0.03 and 0.015 give 0.16; a thickness that cannot be read adds
        // 0.
        double total = 0.0;
        for (std::size_t i = 0; i < espesores.size(); ++i) {
            total += EspesorCapa(i);
        }
        valor = static_cast<float>(total);
    }
}

void Layers::ObtenerEntero(std::string_view nombre, int& valor) const {
    if (nombre == "Numero materiales") {
        valor = static_cast<int>(materiales.size());
    } else if (nombre == "Colocación") {
        valor = colocacion;
    } else if (nombre == "TipoDescripcion") {
        valor = tipoDefinicion;
    } else if (nombre == "Tipo suelo") {
        valor = tipoSuelo;
    } else if (nombre == "Aislante perimetral") {
        valor = aislantePerimetral;
    } else if (nombre == "Espesor") {
        // A stored number of its own, not derived from the layers, so it need not agree with the
        // real value of the same name.
        valor = espesorEntero;
    }
}

void Layers::ObtenerLogico(std::string_view nombre, bool& valor) const {
    if (nombre == "Vertical") {
        valor = vertical;
    } else if (nombre == "Utilizado") {
        valor = utilizado;
    } else if (nombre == "Aislamiento") {
        valor = aislamiento;
    } else if (nombre == "Defecto") {
        valor = defecto;
    } else if (nombre == "Estanqueidad") {
        valor = estanqueidad;
    }
}

void Layers::ObtenerColor(std::string_view nombre, PropiedadColor& color) const {
    if (ObtenerColorIdentidad(nombre, color)) {
        return;
    }
    const std::pair<std::string_view, PropiedadColor> colores[] = {
        {"Nombre", colorNombre},
        {"Ifr", colorIfr},
        {"Espesor", colorEspesorEntero},
        {"Estanqueidad", colorEstanqueidad},
        {"Colocación", colorColocacion},
        {"Relación", colorRelacion},
        {"Transmitancia", colorTransmitancia},
        {"Peso", colorPeso},
        {"Posición", colorPosicion},
        {"Resistencia perimetral", colorResistenciaPerimetral},
        {"Profundidad", colorProfundidad},
    };
    for (const auto& [propiedad, valor] : colores) {
        if (propiedad == nombre) {
            color = valor;
            return;
        }
    }
}

void Layers::ObtenerLista(std::string_view nombre, ListaTextos& lista) const {
    // Stays null for an unknown name, which leaves the caller's list untouched below.
    const ListaTextos* propia = nullptr;
    if (nombre == "Materiales") {
        propia = &materiales;
    } else if (nombre == "Espesores") {
        propia = &espesores;
    } else if (nombre == "Tipo") {
        propia = &tipos;
    } else if (nombre == "Vigencia") {
        propia = vigencia.get();
    } else if (nombre == "Tipo edificio") {
        propia = edificios.get();
    }
    if (propia != nullptr) {
        lista.insert(lista.end(), propia->begin(), propia->end());
    }
}

void Layers::PonerTexto(std::string_view nombre, std::string_view valor) {
    // Reals that share the lower limit 0 and the default 0 and differ in their maximum. "150"
    // typed for "Profundidad" is above its maximum of 100, so it is rejected and 0 is stored.
    const RealValidado reales[] = {
        {"Relación", &Layers::relacion, &Layers::colorRelacion, 1000.0F},
        {"Peso", &Layers::peso, &Layers::colorPeso, 10000.0F},
        {"Resistencia perimetral", &Layers::resistenciaPerimetral,
         &Layers::colorResistenciaPerimetral, 1000.0F},
        {"Profundidad", &Layers::profundidad, &Layers::colorProfundidad, 100.0F},
    };
    for (const RealValidado& r : reales) {
        if (r.nombre == nombre) {
            PonerRealValidadoConTexto(nombre, this->*(r.valor), this->*(r.color), valor, 0.0F,
                                      r.maximo, 0.0F);
            return;
        }
    }
    // Takes the colour of the values that have no colour field; the validation needs somewhere to
    // put it and the result is dropped.
    PropiedadColor sinColor = kColorVerde;
    if (nombre == "Nombre") {
        // The name changes only after the check accepts it; a refused one leaves the current name
        // in place.
        if (AceptaNombre(*this, colorNombre, valor)) {
            CambiarNombre(std::string(valor));
        }
    } else if (nombre == "Colocación") {
        PonerEnteroValidado(nombre, colocacion, colorColocacion, valor, 1, 3, 1);
    } else if (nombre == "TipoDescripcion") {
        PonerEnteroValidado(nombre, tipoDefinicion, sinColor, valor, 1, 3, 1);
    } else if (nombre == "Tipo suelo") {
        PonerEnteroValidado(nombre, tipoSuelo, sinColor, valor, 0, 4, 0);
        // The floor type decides the vertical flag and overwrites one set earlier: type 3 turns it
        // on, any other type, or a rejected text that falls back to 0, turns it off. A caller that
        // wants its own "Vertical" must set it after "Tipo suelo".
        vertical = tipoSuelo == 3;
    } else if (nombre == "Aislante perimetral") {
        PonerEnteroValidado(nombre, aislantePerimetral, sinColor, valor, 0, 1, 0);
    } else if (nombre == "Grupo") {
        PonerTextoPropiedad(Grupo, colorGrupo, valor, "Grupo defecto");
    } else if (nombre == "Nombre completo") {
        PonerTextoPropiedad(NombreCompleto, colorNombreCompleto, valor, "Nombre defecto");
    } else if (nombre == "Vantora") {
        NombreVantora = valor;
    } else if (nombre == "Posición") {
        PonerTextoPropiedad(posicion, colorPosicion, valor, "Exterior");
    } else if (nombre == "Transmitancia") {
        // The maximum depends on the group held at this moment, so "Grupo" has to be set first; a
        // later change of group does not check the value again.
        PonerRealValidado(transmitancia, colorTransmitancia, valor, 0.0F,
                          TransmitanciaMaximaDeclarada(Grupo), 0.0F);
    }
}

void Layers::PonerLogico(std::string_view nombre, bool valor) {
    if (nombre == "Vertical") {
        vertical = valor;
    } else if (nombre == "Defecto") {
        defecto = valor;
    } else if (nombre == "Aislamiento") {
        aislamiento = valor;
        // Black marks the flag as stated, whether true or false. EscribirBDL writes the flag only
        // once its colour is no longer green.
        colorAislamiento = kColorNegro;
    } else if (nombre == "Estanqueidad") {
        estanqueidad = valor;
        colorEstanqueidad = kColorNegro;
    } else if (nombre == "Utilizado") {
        utilizado = valor;
        // The value passes on as it is, false included; no count is kept here of the constructions
        // that share a material.
        MarcarMaterialesUtilizados(valor);
    }
}

// Materials that cannot be found are skipped without a message. One named in two layers simply
// receives the same value twice.
void Layers::MarcarMaterialesUtilizados(bool valor) {
    for (const std::string& material : materiales) {
        if (ObjetoBase* m = BuscarMaterial(material)) {
            m->PonerLogico("Utilizado", valor);
        }
    }
}

void Layers::PonerLista(std::string_view nombre, const ListaTextos& lista) {
    if (nombre == "Materiales") {
        materiales = lista;
    } else if (nombre == "Espesores") {
        // Thickness texts have their separator adjusted on entry. The length is not compared with
        // the materials, so a caller that replaces one list must keep the other in the same order
        // and length.
        espesores = lista;
        for (std::string& espesor : espesores) {
            plataforma::AjustarSeparadorDecimal(espesor);
        }
    } else if (nombre == "Tipo") {
        tipos = lista;
    } else if (nombre == "Vigencia") {
        *vigencia = lista;
    } else if (nombre == "Tipo edificio") {
        *edificios = lista;
    }
}

// Reads the other object through its display names. A name the other does not know leaves this
// construction's own value standing, except for the lists, which end up empty. The other must not
// be this same object, whose lists would be cleared before they were read.
void Layers::CopiarDe(const ObjetoBase& otro) {
    // ObtenerLista appends, so without clearing the copied layers would follow the old ones.
    materiales.clear();
    espesores.clear();
    tipos.clear();
    vigencia->clear();
    edificios->clear();
    otro.ObtenerLista("Materiales", materiales);
    otro.ObtenerReal("Ifr", ifr);
    otro.ObtenerTexto("Grupo", Grupo);
    otro.ObtenerTexto("Nombre completo", NombreCompleto);
    otro.ObtenerLogico("Utilizado", utilizado);
    otro.ObtenerTexto("Vantora", NombreVantora);
    otro.ObtenerLista("Espesores", espesores);
    otro.ObtenerEntero("TipoDescripcion", tipoDefinicion);
    otro.ObtenerLista("Tipo", tipos);
    otro.ObtenerLista("Vigencia", *vigencia);
    otro.ObtenerLista("Tipo edificio", *edificios);
    otro.ObtenerLogico("Aislamiento", aislamiento);
    // Only the stored integer needs copying; the real total follows from the thickness list.
    otro.ObtenerEntero("Espesor", espesorEntero);
    otro.ObtenerTexto("Imagen", Imagen);
    otro.ObtenerLogico("Defecto", defecto);
    otro.ObtenerLogico("Estanqueidad", estanqueidad);
    otro.ObtenerEntero("Colocación", colocacion);
    otro.ObtenerReal("Relación", relacion);
    otro.ObtenerReal("Transmitancia", transmitancia);
    otro.ObtenerReal("Peso", peso);
    otro.ObtenerTexto("Posición", posicion);
    otro.ObtenerEntero("Tipo suelo", tipoSuelo);
    otro.ObtenerEntero("Aislante perimetral", aislantePerimetral);
    otro.ObtenerReal("Resistencia perimetral", resistenciaPerimetral);
    otro.ObtenerReal("Profundidad", profundidad);
    // Copied as a flag and not worked out from the floor type, so a value set by hand survives the
    // copy.
    otro.ObtenerLogico("Vertical", vertical);
    // The mark is only added: copying from an object outside a library does not remove it here.
    if (otro.EsDeLibreria()) {
        MarcarDeLibreria();
    }
}

// Creates the layer materials that the material library of the parent's kind lacks. The
// construction needs its parent and its material names beforehand; without a parent, or without a
// library for that kind, nothing happens.
void Layers::CompletarMateriales() {
    const ObjetoBase* libreria = ObtenerPadre();
    bdMateriales* destino =
        libreria != nullptr ? bdMateriales::Instancia(libreria->ObtenerTipoLibreria()) : nullptr;
    if (destino == nullptr) {
        return;
    }
    for (const std::string& nombre : materiales) {
        // Materials already there are not overwritten. This also covers a name repeated in several
        // layers: once the first has created it, the next ones find it.
        if (destino->BuscarPorNombre(nombre) != nullptr) {
            continue;
        }
        // The lookup uses the name handed back by the creation, which is the one the new material
        // is held under.
        const std::string creado = destino->CrearHijoConNombre(nombre, kTipoMaterial, false);
        ObjetoBase* nuevo = destino->BuscarPorNombre(creado);
        const ObjetoBase* original = BuscarMaterial(nombre);
        // When the bound library has no such material, the new one keeps the values it was created
        // with.
        if (nuevo != nullptr && original != nullptr) {
            nuevo->CopiarDe(*original);
        }
    }
}
