/*
 * Moves the general data to and from the GENERAL-DATA block by walking pg::Filas(), so the row
 * order is also the order of the written lines. Each row supplies the key to read and the label to
 * write, and the altitude takes a numeric path both ways.
 */
#include <ostream>

#include "common/leer_bdl.h"
#include "generaldata/datos_generales.h"
#include "generaldata/valor_entre_comillas.h"
#include "platform/numeros.h"

namespace pg = propiedades_generales;

void DatosGenerales::LeerDeBDL(LeerBDL& lector) {
    const auto& filas = pg::Filas();
    for (std::size_t i = 0; i < filas.size(); ++i) {
        if (i == pg::kAltitud) {
            LeerRealBDL(&lector, filas[i].clave, altitud_, colores_[i]);
        } else {
            LeerTextoBDL(&lector, filas[i].clave, textos_[i], colores_[i]);
        }
    }
}

void DatosGenerales::EscribirBDL(std::ostream& salida) {
    const auto& filas = pg::Filas();
    salida << " \"DATOS GENERALES\" = GENERAL-DATA\n";
    for (std::size_t i = 0; i < filas.size(); ++i) {
        // The path's row comes just before the picture's, so the name is shortened before the turn
        // that writes it.
        if (i == pg::kPathfilePro) {
            // The report finds the building picture in the image folder, by its name alone.
            textos_[pg::kImgEdif] = NombreDeFichero(textos_[pg::kImgEdif]);
        }
        salida << filas[i].linea;
        if (i == pg::kAltitud) {
            salida << plataforma::FormatoC("%14.7g", static_cast<double>(altitud_));
        } else {
            salida << '"' << ValorEntreComillas(textos_[i]) << '"';
        }
        salida << '\n';
    }
    salida << "     ..";
}
