#pragma once
// The ventilation input of the calculated spaces: every space that is not "No habitable" and has
// ventilation values (its own, or inherited from floor or building), with its group's occupancy
// and bathrooms, its rates and its grille (its own when it has its own values, else its group's),
// as one SPACE block each for the engine.
//
// The engine gets only what the project means, or nothing: a calculated space whose group or name
// cannot be written whole on one line, whose use or technology is none the flow tables know, whose
// area, volume or a flow is not a finite number above 0 (a flow: not below 0), or whose grille
// type has no coefficients or coefficients the engine cannot be given, refuses the whole request
// with one message naming the space and the value; one in no group of the building's list, with
// one naming every space in none.

#include <string>
#include <vector>

#include "common/lista_textos.h"
#include "model/espacio_no_leido.h"
#include "ventilation/origen_datos.h"

class Edificio;
class Espacio;

// What a calculated space keeps of the request: its working values and, in its own fields, its
// effective use, technology and grille type.
struct ValoresCalculados {
    Espacio* espacio = nullptr;
    DatosVentilacion datos;
    float area = 0.0F;
    float volumen = 0.0F;
    float ocupacion = 0.0F;
};

struct EntradaVentilacion {
    enum class Estado { Preparada, NadaQueCalcular, Rechazada };
    Estado estado = Estado::NadaQueCalcular;
    std::string mensaje;  // why it was refused, UTF-8
    // "OZMIRA.log": the origin line of every space, then the record of every calculated one.
    std::string log;
    std::string bloques;   // the SPACE blocks, in calculation order
    ListaTextos horarios;  // distinct schedule names of the blocks, in order of first use
    ListaTextos espacios;  // BDL names of the calculated spaces, in order
    std::vector<ValoresCalculados> valores;
};

// Changes nothing in the model.
EntradaVentilacion PrepararEntradaVentilacion(const Edificio& edificio);
// Once the request is written, each calculated space keeps its values.
void GuardarValoresCalculados(const EntradaVentilacion& entrada);

// The spaces of the building file that the import did not read or could not place, each with
// its cause: the engine would calculate them without the geometry or the values the project
// means for them. The message naming each once, in the order given, else empty.
std::string ComprobarEspaciosNoLeidos(const std::vector<EspacioNoLeido>& noLeidos);

// The SPACE headers of the project's lines whose name no space of the model has as its BDL name
// (a floor or space removed in the model only): the engine would run them without the values
// the project held for them. The message naming them, in file order, else empty.
std::string ComprobarEspaciosDelProyecto(const Edificio& edificio,
                                         const std::vector<std::string>& lineasProyecto);
