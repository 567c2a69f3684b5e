#pragma once
// The locality table of the insulation tests: one locality, Berja, zone C2 of the code and older
// zone X, in a weather folder that the settings name.

#include <memory>
#include <string>

#include "generaldata/ciudad.h"
#include "platform/ajustes.h"

inline void PonerEntornoBerja() {
    Ciudad::PonerEntorno(
        {[] {
             return plataforma::Ajustes::DeTexto(
                 "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Solveira\\Datos Climaticos\\Uno]\n"
                 "directorio=/clima\n");
         },
         [](const std::string&, RegistrosCiudad& registros) {
             auto berja = std::make_unique<ObjetoCiudad>();
             berja->Ciudad = "Berja";
             berja->Zona = "C2";
             berja->ZonaNBE = "X";
             registros.push_back(std::move(berja));
         }});
}
