#pragma once
// What the program installs before its windows open: every kind registered with the factory and
// the libraries, the services a space asks for, and the error list's folder (the temporary
// folder of the project). Installed again after every release of the singletons.
void PrepararPrograma();
