"""The physics layers the scenes and templates put objects on. The game's layer masks
(field of view, attacks, triggers) name these numbers, so every generator takes them
from here."""
DEFAULT = 0
OBSTACLE = 3   # buildings and walls: they block sight
FENCE = 4      # see-through: blocks walking, not sight
ENEMY = 6
ALLY = 7
PLAYER = 8
ZONE = 9       # a hood's capture zone (trigger)
MAP = 10       # drawn by the map camera alone: hood tiles, the waypoint's target
MOVING = 11    # what the map camera leaves out, as it redraws only when the map changes: the car, rain
