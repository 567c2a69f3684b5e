#pragma once
// A catalogue library: a container that owns the items of one class (materials, constructions,
// frames, glazing, opening types, thermal bridges, DXF rules), finds them by name, loads the
// blocks of its keyword from BDL text and writes them back as a section of a BDL file.
//
// The library kind (`TipoLibreria`: 0 standard, 2 user, 3 project, 6 a fourth list) is kept in the
// object's library-kind field, where the items read it from their parent. The list name is the
// library's own `Nombre`; it is never an item's name: look-ups answer items only.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "common/contenedor.h"
#include "common/leer_bdl.h"

class bdLibreria : public Contenedor {
  public:
    bdLibreria(std::string nombreLista, int tipoDeLibreria);

    ObjetoBase* BuscarPorNombre(std::string_view nombre) override;
    ObjetoBase* BuscarPorNombreCompleto(std::string_view nombre) override;

    // Every item, in item order: the library form, the alternative form, the calculation input.
    void EscribirBDL(std::ostream& salida) override;
    void EscribirBDLAlternativo(std::ostream& salida) override;
    void EscribirBDLCalculo(std::ostream& salida) override;

    // Takes the item out and destroys it; gives nothing back.
    std::unique_ptr<ObjetoBase> QuitarHijo(ObjetoBase* item) override;

    // Adds a copy of every item of the other library, each under a name made up from its own.
    void CopiarDe(const ObjetoBase& otra) override;
    // Adds a copy, under the same name, of every item of the other library whose name this one
    // lacks, letter case ignored.
    virtual void ImportarNuevos(const ObjetoBase& otra);
    // Removes and destroys the items; the library stays registered.
    virtual void Vaciar();
    // Empties the library and destroys the registered instance of its kind; nothing here.
    virtual void LiberarInstancia();

    // Tells this library from any made before or after it, even one at the same address.
    std::uint64_t Serie() const { return serie_; }

  protected:
    // How a library loads the blocks of its keyword.
    enum class Duplicado {
        Saltar,  // a block whose name the library holds is skipped
        Releer,  // the item of that name reads the first block of the name again
    };
    enum class NombreCompletoTrasLeer { NombreLista, NombreItem, SinCambio };
    struct ReglasCarga {
        std::string_view palabra;  // the keyword and one blank: "MATERIAL "
        int tipoItem;
        Duplicado duplicado;
        NombreCompletoTrasLeer nombreCompleto;
    };

    // Loads every block of the keyword, in text order; the reader's cursor moves. A block that
    // cannot be cut out of the text ends the load with one line in the error list.
    void CargarBloques(LeerBDL& lector, const ReglasCarga& reglas);
    // The block the walk stands at, not taken (a block of a name the library held, a later block
    // of a name), read only while values not taken are noted.
    void LeerDescartado(LeerBDL& lector, const ReglasCarga& reglas, const std::string& nombre);
    // Around each item's own reading, for the libraries that bind their items to others.
    virtual void AntesDeLeer(ObjetoBase& item);
    virtual void TrasLeer(ObjetoBase& item);

    // The names Vaciar removes: the library's own items here.
    virtual ListaTextos NombresAVaciar() const;

    // The section's banner: the line, the title, the line again, each ending its line. Most
    // sections begin the third line with one blank (`inicioTercera`), as this program's files
    // have it.
    static void EscribirBanner(std::ostream& salida, std::string_view linea,
                               std::string_view titulo, std::string_view inicioTercera);

  private:
    std::uint64_t serie_;
};
