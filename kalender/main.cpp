/*
 * Hands the command line to RunDizavove and returns its status.
 */
#include "kalender/Startup.h"

int main(int argc, char** argv)
{
    return RunDizavove(argc, argv);
}
