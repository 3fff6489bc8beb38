#pragma once

/** Creates the screens of the start-up set, in order, each once, into its global instance.
 *  Dialogs are not among them: the screen that opens one creates it for that opening. */
void creaSchermi();

/** Destroys the start-up set (at the end of the program, and between tests). */
void distruggiSchermi();
