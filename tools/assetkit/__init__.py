"""The asset build and the kit that the recipes under assets/ are written with. See docs/assets.md."""
