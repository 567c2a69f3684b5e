/*
 * Turns the drawing's stored settings into the text of a PLANE block, with real numbers passing
 * through one C-style formatting helper. Optional parts, such as layers, calibration points and
 * the FIRST mark, leave no line when they are not set.
 */
#include "common/plano.h"

#include <ostream>

#include "common/leer_bdl.h"
#include "platform/numeros.h"

namespace {

void EscribirReal(std::ostream& salida, const char* formato, float valor) {
    salida << plataforma::FormatoC(formato, static_cast<double>(valor));
}

// The two coordinates are written together or not at all, so a block cannot hold half a point.
void EscribirCalibracion(std::ostream& salida, const char* formatoX, const char* formatoY,
                         const std::optional<Plano::PuntoCalibracion>& punto) {
    if (punto) {
        EscribirReal(salida, formatoX, punto->x);
        EscribirReal(salida, formatoY, punto->y);
    }
}

}  // namespace

Plano::Plano(std::string nombre) : Contenedor(std::move(nombre)) {
    tipo = kTipoPlano;
}

void Plano::PonerPosicion(float x, float y, float z) {
    x_ = x;
    y_ = y;
    z_ = z;
}

void Plano::EscribirBDL(std::ostream& salida) {
    salida << '"' << Nombre << "\" = PLANE \n";
    salida << (clase_ == Clase::Bmp ? "    PLANE_TYPE = BMP\n" : "    PLANE_TYPE = DXF\n");
    salida << "    FILE = \"" << fichero_ << "\"\n";
    EscribirReal(salida, "    UNIT = %f\n", unidad_);
    EscribirReal(salida, "    X    = %f\n", x_);
    EscribirReal(salida, "    Y    = %f\n", y_);
    EscribirReal(salida, "    Z    = %f\n", z_);
    // Layers set on a BMP drawing stay stored but are not written.
    if (clase_ == Clase::Dxf && !capas_.empty()) {
        salida << "    ACADLAYER = (";
        for (std::size_t i = 0; i < capas_.size(); ++i) {
            // PonerComillas works on a copy, so writing the block leaves the stored layer name as
            // it was.
            std::string capa = capas_[i];
            PonerComillas(capa);
            // Each layer ends its own line: with two layers the first closes with a comma and the
            // second with the bracket.
            salida << capa << (i + 1 < capas_.size() ? ",\n" : ")\n");
        }
    }
    EscribirCalibracion(salida, "    XC1  = %f\n", "    YC1  = %f\n", calibracion1_);
    EscribirCalibracion(salida, "    XC2  = %f\n", "    YC2  = %f\n", calibracion2_);
    if (primero_) {
        salida << "    FIRST = TRUE\n";
    }
    salida << "      ..\n";
}
