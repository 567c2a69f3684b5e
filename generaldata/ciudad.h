#pragma once
// The table of localities: one record per locality, a current locality, the lists that the
// general-data dialog offers, and the limit transmittance of an element class for the current
// locality and the project's year band. One instance per process.
//
// The table is filled when it is created, from the climate-data folders that the registry lists
// under kClaveDatosClimaticos (each subkey's value "directorio"). The program's step that loads a
// folder adds no record, so the table stays empty and every query answers as for a locality
// without a record.
//
// Texts are compared exactly, letter case included; the lists take a text only once where the
// operation says so, as a list box would (ignoring letter case).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/lista_textos.h"
#include "generaldata/objeto_ciudad.h"
#include "platform/ajustes.h"

using RegistrosCiudad = std::vector<std::unique_ptr<ObjetoCiudad>>;

// What the table reaches outside itself, set before it is created; unset members take their
// defaults. The release of every singleton restores the defaults.
struct EntornoCiudad {
    // The registry; by default the user's settings file.
    std::function<plataforma::Ajustes()> leerAjustes;
    // Loads the localities of one climate-data folder, in order; by default it adds none.
    std::function<void(const std::string& carpeta, RegistrosCiudad& registros)> cargarCarpeta;
};

class Ciudad {
  public:
    static constexpr const char* kClaveDatosClimaticos =
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Solveira\\Datos Climaticos";
    static constexpr const char* kValorDirectorio = "directorio";
    static constexpr const char* kNinguno = "Ninguno";  // the current locality at first
    static constexpr float kSinLocalidad = -1000.0F;    // a number of no record

    static void PonerEntorno(EntornoCiudad entorno);

    // Created on first use (with the message and folder services, which it creates when they do
    // not exist yet), its release registered with the other singletons.
    static Ciudad& Instancia();
    static void LiberarInstancia();

    // "Ciudad": the text becomes the current locality; other names are ignored.
    void PonerTexto(std::string_view nombre, std::string_view texto);
    // "Ciudad": the current locality's name; another name: that text of its record. Without a
    // record the output stays as it was.
    void ObtenerTexto(std::string_view nombre, std::string& valor) const;
    // That number of the current locality's record; kSinLocalidad without a record.
    void ObtenerReal(std::string_view nombre, float& valor) const;

    // The first record of that name; null when none.
    const ObjetoCiudad* BuscarLocalidad(std::string_view nombre) const;

    // Each appends to the list, in table order.
    // Every locality's name, duplicates included.
    void ListarLocalidades(ListaTextos& lista) const;
    // The named text of every record, duplicates included.
    void ListarCampo(std::string_view campo, ListaTextos& lista) const;
    // "Provincias" or "Zonas": each province or zone not yet in the list.
    void ListarDistintos(std::string_view tipo, ListaTextos& lista) const;
    // "Localidades": the localities of the province `filtro`. "Zonas": the localities of the zone
    // `filtro`, or for "-- Todas --" every locality whose name does not contain "_Localidad".
    // Each only when the list does not hold it yet.
    void ListarFiltrado(std::string_view tipo, std::string_view filtro, ListaTextos& lista) const;

    // The limit transmittance (W/m2K) of the class (ClaseLimiteU) for the current locality and
    // the year band; 0 or below is no limit (limites_transmitancia.h).
    float TransmitanciaLimite(int clase, std::string_view banda) const;

  private:
    Ciudad();
    const ObjetoCiudad* Actual() const;

    std::string actual_ = kNinguno;
    RegistrosCiudad registros_;
};
