#pragma once

class Bocca;
class ScreenBase;

// The "Go back" menu: speaks and asks "go back? "; on yes the main menu opens
// and the screen closes. The memory game leaves out the stop first.
void AskGoBack(ScreenBase* screen, Bocca* mouth, bool stopSpeechFirst);
