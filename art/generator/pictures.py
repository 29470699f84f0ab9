"""The pictures around the tiles: title, opponents' faces and the two program icons."""


def all_pictures():
    return {}
