/*
 * Writes the roof's block by putting a header line of its own before the body that the wall class
 * writes, so the forms differ in block type and in one ABSORPTANCE line. The reader takes the
 * wall's common keys and marks outline and orientation as done, which makes the wall's derivation
 * steps return at once until AsignarVertices clears both marks.
 */
#include "envelope/muro_cubierta.h"

#include "common/numeros_no_leidos.h"
#include "envelope/lineas_bdl.h"
#include "envelope/pared_exterior.h"

MuroCubierta::MuroCubierta(std::string nombre) : Muro(std::move(nombre)) {
    tipo = 8;
}

MuroCubierta::~MuroCubierta() = default;

void MuroCubierta::ObtenerLista(std::string_view nombre, ListaTextos& lista) const {
    if (nombre == "Ventanas") {
        AnadirNombresVentanas(*this, lista);
    }
}

void MuroCubierta::LeerDeBDL(LeerBDL& lector) {
    LeerClavesComunes(lector, false);
    modificado = true;
    PoligonoConstruido = true;
    OrientacionCalculada = true;
    // Numbers the engine reads from the block.
    static constexpr NumeroNoLeido kDelMotor[] = {
        {"ABSORPTANCE "}, {"HCEXT "}, {"HREXT "}, {"HCINT "}, {"HRINT "}};
    AvisarNumerosNoLeidos(lector, kDelMotor);
}

void MuroCubierta::EscribirBDL(std::ostream& salida) {
    LineaCabecera(salida, Nombre, "EXTERIOR-WALL");
    // Must come before the shared body, which closes this block and goes on to the construction's.
    LineaReal(salida, "ABSORPTANCE", 0.6F);
    Muro::EscribirBDL(salida);
}

void MuroCubierta::EscribirBDLAlternativo(std::ostream& salida) {
    LineaCabecera(salida, Nombre, "ROOF");
    Muro::EscribirBDLAlternativo(salida);
}

void MuroCubierta::EscribirBDLGeometria(std::ostream& salida) {
    LineaCabecera(salida, Nombre, "EXTERIOR-WALL");
    Muro::EscribirBDLGeometria(salida);
}

void MuroCubierta::EscribirBDLComoCubierta(std::ostream& salida) {
    LineaCabecera(salida, Nombre, "ROOF");
    Muro::EscribirBDL(salida);
}

void MuroCubierta::QuitarDibujo() {
    Muro::QuitarDibujo();
}

void MuroCubierta::QuitarDibujoCubierta() {}
