#pragma once
// Which element of the project's XML block the load gave a floor or space. "Guardar" writes the
// values anew under the name's present spelling, and replaces the element read under another
// spelling, never an element it was not given.

enum class ElementoLeidoXML : unsigned char {
    Ninguno,    // none: a new floor or space, or none in the block
    Actual,     // the one under its name's present spelling
    Anterior,   // the one an earlier build wrote under its earlier spelling
    Disputado,  // one another name could claim too: the load gave it to neither
};
