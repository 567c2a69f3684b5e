#pragma once
// The kinds whose classes live in this folder, registered with the factory (outlines, kind 9;
// reference drawings, kind 32). The program's start-up calls it, and so do the tests that create
// these kinds by code.

void RegistrarTiposComunes();
