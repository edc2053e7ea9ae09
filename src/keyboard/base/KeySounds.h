#pragma once
// The keyboard's click and interface sounds, for the parts that play them without typing:
// all silent unless the click sound is on.

class KeySounds {
 public:
  // The key click.
  virtual void Suona() = 0;
  // The sounds of a window opening or closing, of Copy and Paste, and of the Preferences
  // and Zoom keys.
  virtual void suonaONOFFfinestra() = 0;
  virtual void suonaCOPYPASTE() = 0;
  virtual void suonaPREFZOOM() = 0;

 protected:
  ~KeySounds() = default;
};
