#pragma once
// One locality of the locality table: where it lies, its weather file, its climate zones (the
// building code's and the older one), its climatic severities and reference demands. Every field
// is read by name; the loader of the table fills the fields directly.

#include <string>
#include <string_view>

struct ObjetoCiudad {
    // "Provincia", "Ciudad" (also "Localidad"), "Localidad Corta", "LocalidadRef", "Fichero",
    // "Zona", "Cod Zona", "nomProvincia", "ComAutonoma", "pathArchivoMeteorologico" and "ZonaNBE"
    // as stored; "Latitud", "Altitud", "Sev inv" and "Sev ver" shown with two decimals,
    // "Longitud" and "LongitudRef" in the general form of a real. Any other name gives "".
    void ObtenerTexto(std::string_view nombre, std::string& valor) const;
    // The numbers by name ("Sev inv", "demCalUni", "Temperatura media" ...); a name it does not
    // know leaves the output as it was.
    void ObtenerReal(std::string_view nombre, float& valor) const;

    std::string Provincia;
    std::string Ciudad;  // the locality's name, its key in the table
    std::string LocalidadCorta;
    std::string LocalidadRef;
    std::string Fichero;  // weather file name
    float Latitud = 0.0F;
    float Longitud = 0.0F;
    float Altitud = 0.0F;
    float LongitudRef = 0.0F;
    float SevInv = 0.0F;  // winter climatic severity
    float SevVer = 0.0F;  // summer climatic severity
    float TemperaturaMedia = 0.0F;
    float demCalUni = 0.0F;  // reference heating demand, single-family housing
    float demCalBlo = 0.0F;  // reference heating demand, block housing
    float demRefUni = 0.0F;  // reference cooling demand, single-family housing
    float demRefBlo = 0.0F;  // reference cooling demand, block housing
    std::string Zona;        // building-code zone, "A3" ... "E1"
    std::string CodZona;
    std::string nomProvincia;
    std::string ComAutonoma;
    std::string pathArchivoMeteorologico;
    std::string ZonaNBE;  // older zone letter, "W" ... "Z"
};
