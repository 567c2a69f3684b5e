/*
 * Keeps a partition's type and the space on its other side, and translates both to and from the
 * files. Reading reduces INT-WALL-TYPE to one of three model words, and that word decides whether
 * NEXT-TO is read at all. Writing goes the other way in EscribirCabecera, shared by the four
 * writers, whose two flags tell it which form is wanted; Muro then writes the body.
 */
#include "envelope/pared_interior.h"

#include "common/leer_bdl.h"
#include "common/numeros_no_leidos.h"
#include "envelope/area_neta.h"
#include "envelope/lineas_bdl.h"

ParedInterior::ParedInterior(std::string nombre) : Muro(std::move(nombre)) {
    tipo = 5;
    // Assigned in the body because the member is inherited; the project and alternative writers
    // pass it to LineaRequisitos, where the other two walls pass true.
    comprobarRequisitos = false;
}

ParedInterior::~ParedInterior() = default;

void ParedInterior::ObtenerTexto(std::string_view nombre, std::string& valor) const {
    if (nombre == "TipoParamento") {
        valor = tipoParamento;
    } else if (nombre == "Vecino") {
        valor = vecino;
    } else {
        Muro::ObtenerTexto(nombre, valor);
    }
}

void ParedInterior::ObtenerColor(std::string_view nombre, PropiedadColor& color) const {
    if (nombre == "TipoParamento") {
        color = colorTipoParamento;
    } else if (nombre == "Vecino") {
        color = colorVecino;
    } else {
        Muro::ObtenerColor(nombre, color);
    }
}

void ParedInterior::PonerTexto(std::string_view nombre, std::string_view valor) {
    if (nombre == "TipoParamento") {
        PonerTextoPropiedad(tipoParamento, colorTipoParamento, valor, "ADIABATIC");
    } else if (nombre == "Vecino") {
        PonerTextoPropiedad(vecino, colorVecino, valor, "Ninguno");
    } else {
        Muro::PonerTexto(nombre, valor);
    }
}

void ParedInterior::CopiarDe(const ObjetoBase& otro) {
    otro.ObtenerTexto("TipoParamento", tipoParamento);
    otro.ObtenerTexto("Vecino", vecino);
    Muro::CopiarDe(otro);
}

void ParedInterior::AnadirDescripcion(ListaTextos& lineas) const {
    lineas.push_back(Nombre);
    lineas.push_back(construccion);
    lineas.push_back(NombreDelEspacio());
    lineas.push_back(AreaNetaTexto(*this));
    lineas.push_back(OrientacionTexto(*this));
}

void ParedInterior::LeerDeBDL(LeerBDL& lector) {
    colorNombre = kColorAzul;
    std::string leido;
    // Read into locals so that a missing key changes nothing: a colour still green is taken as no
    // key, and the type keeps its word and its colour.
    PropiedadColor colorLeido = kColorVerde;
    LeerTextoBDL(&lector, "INT-WALL-TYPE ", leido, colorLeido);
    if (colorLeido != kColorVerde) {
        colorTipoParamento = colorLeido;
        if (leido == "ADIABATIC" || leido == "ADIABATICO") {
            tipoParamento = "ADIABATICO";
        } else if (leido == "STANDARD" || leido == "ESTANDAR") {
            tipoParamento = "ESTANDAR";
        } else {
            // "PARTY_WALL", the word EscribirCabecera writes for this type, arrives here, as does
            // any word not matched above.
            tipoParamento = "MEDIANERA";
        }
    }
    // Tests the type now held, not whether the key was present: a block without INT-WALL-TYPE read
    // into a new wall finds "ESTANDAR" and still takes NEXT-TO.
    if (tipoParamento == "ADIABATICO" || tipoParamento == "ESTANDAR") {
        LeerTextoBDL(&lector, "NEXT-TO ", vecino, colorVecino);
    }
    Muro::LeerDeBDL(lector);
    // Numbers the engine reads from the block.
    static constexpr NumeroNoLeido kDelMotor[] = {
        {"ABSORPTANCE "}, {"HCEXT "}, {"HREXT "}, {"HCINT "}, {"HRINT "}};
    AvisarNumerosNoLeidos(lector, kDelMotor);
}

void ParedInterior::EscribirCabecera(std::ostream& salida, bool geometria,
                                     bool conVecinoAdiabatico) const {
    LineaCabecera(salida, Nombre, "INTERIOR-WALL");
    std::string clase = "STANDARD";
    // For a standard wall the colour decides, not the name: NEXT-TO is written once the
    // neighbour's colour is no longer green. A type text matching neither branch below is written
    // the same way.
    bool conVecino = colorVecino != kColorVerde;
    if (tipoParamento == "ADIABATICO") {
        clase = "ADIABATIC";
        // An adiabatic wall with neighbour "S2" gets NEXT-TO in the project and alternative forms,
        // but not in the geometry or polygon ones.
        conVecino = !geometria && conVecinoAdiabatico && vecino != "Ninguno";
    } else if (tipoParamento == "MEDIANERA") {
        // The geometry form has no party walls: one written as "ADIABATIC" would be read back as
        // "ADIABATICO".
        clase = geometria ? "ADIABATIC" : "PARTY_WALL";
        conVecino = false;
    }
    LineaClave(salida, 18, "INT-WALL-TYPE", 33, clase, "  ");
    if (conVecino) {
        LineaTexto(salida, "NEXT-TO", vecino, "  ");
    }
}

void ParedInterior::EscribirBDL(std::ostream& salida) {
    EscribirCabecera(salida, false, true);
    LineaRequisitos(salida, comprobarRequisitos);
    Muro::EscribirBDL(salida);
}

void ParedInterior::EscribirBDLAlternativo(std::ostream& salida) {
    EscribirCabecera(salida, false, true);
    LineaRequisitos(salida, comprobarRequisitos);
    Muro::EscribirBDLAlternativo(salida);
}

void ParedInterior::EscribirBDLGeometria(std::ostream& salida) {
    EscribirCabecera(salida, true, false);
    Muro::EscribirBDLGeometria(salida);
}

void ParedInterior::EscribirBDLPorPoligono(std::ostream& salida) {
    EscribirCabecera(salida, false, false);
    // The body is Muro's project form, not its polygon form. The qualified call also bypasses this
    // class's EscribirBDL, which would write a second header.
    Muro::EscribirBDL(salida);
}
