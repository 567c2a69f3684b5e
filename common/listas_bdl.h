#pragma once
// A project block's lists as the engine reads them: the key's own value, in parentheses, with
// entries of the list's kind, as many as the list it goes with. A list the load cannot take as
// written is reported in the error list naming the object, the key and the list as written (on
// one line), and noted as a value not taken (valores_no_tomados.h), so a calculation refuses.

#include <cstddef>
#include <string_view>

class LeerBDL;

// What a list's entries must be.
enum class EntradasLista {
    Reales,   // numbers single precision holds ("4e38" is none), or a repeat mark "&D"
    Enteros,  // whole numbers ("12", "12.0"), or a repeat mark
    Textos,   // anything: only the parentheses are judged
};

// Reports the key's list when the reader does not take it as written: a value that does not open
// with "(" (named as its own text, up to its line's end: the reader takes no list from it, never
// the next key's), or an entry that is not of the list's kind (the reader takes such a real as 0,
// and an integer list reads "2.5" as 2). True when it did; false too when the key is absent.
bool AvisarListaMalEscrita(const LeerBDL& bloque, std::string_view clave,
                           EntradasLista entradas = EntradasLista::Reales);

// Reports the key's list as written when it has not as many entries as the list it goes with
// (`otra`: a layers' THICKNESS of 7 entries for its MATERIAL of 6 gives every layer after the
// extra entry another's thickness). True when it did.
bool AvisarListaDesparejada(const LeerBDL& bloque, std::string_view clave, std::size_t entradas,
                            std::string_view otra, std::size_t entradasOtra);
