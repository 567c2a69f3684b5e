// Writes a weather year in the DOE-2 packed format from a text weather year, at a constant
// pressure (standard atmosphere at the given altitude, default sea level).
//
//   texto_a_doe2 <text weather file> <output .bin> [station name] [altitude m]

#include <iostream>
#include <string>

#include "engine/core/error_fatal.h"
#include "engine/core/meteo.h"
#include "engine/core/meteo_a_doe2.h"
#include "engine/core/meteo_binario.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) {
        std::cerr << "uso: texto_a_doe2 <fichero de texto> <fichero .bin> [estacion] [altitud]\n";
        return 2;
    }
    try {
        motor::Meteo meteo;
        meteo.LeerTexto(argv[1]);
        const double altitud = argc > 4 ? std::stod(argv[4]) : 0.0;
        const float presion = motor::PresionAtmosferica(static_cast<float>(altitud));
        motor::CabeceraDOE2 cabecera;
        cabecera.estacion = argc > 3 ? std::string(argv[3]).substr(0, 20) : "";
        cabecera.latitud = meteo.latitud;
        motor::EscribirMeteoDOE2(argv[2], cabecera, motor::HorasDOE2DesdeMeteo(meteo, presion));
    } catch (const std::exception& e) {
        std::cerr << "texto_a_doe2: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
