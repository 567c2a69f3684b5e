#pragma once
// The ventilation input of the calculated spaces: every space that is not "No habitable" and has
// ventilation values (its own, or inherited from floor or building), with its group's occupancy
// and bathrooms, its rates and its grille, as one SPACE block each for the engine.
//
// Everything is checked before anything changes: a calculated space whose use is none of the
// five, or whose group's grille type has no coefficients or coefficients the engine cannot be
// given, refuses the whole request.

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

// Whether the engine can be given a grille's flow coefficients: physical ones (C finite and above
// 0, the exponent n finite with 0 < n <= 1), each still above 0 as the engine input writes it
// ("%f").
bool CoeficientesRejillaValidos(float c, float n);

// The spaces of the building file that the import did not read or could not place, each with
// its cause: the engine would calculate them without the geometry or the values the project
// means for them. The message naming each once, in the order given, else empty.
std::string ComprobarEspaciosNoLeidos(const std::vector<EspacioNoLeido>& noLeidos);

// The SPACE headers of the project's lines whose name no space of the model has as its BDL name
// (a floor or space removed in the model only): the engine would run them without the values
// the project held for them. The message naming them, in file order, else empty.
std::string ComprobarEspaciosDelProyecto(const Edificio& edificio,
                                         const std::vector<std::string>& lineasProyecto);
