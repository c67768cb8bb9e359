# Type hints of the package orramund (the functions' docstrings say more).
import datetime
from typing import Any, Iterable, Optional, Sequence, Tuple, Union

import numpy

# A time: the command's date text or an ISO date and time, a date or
# datetime, a numpy.datetime64, or the program's Julian Day.
Time = Union[str, datetime.date, datetime.datetime, numpy.datetime64, float, int]
# A list of instants for a table.
Instants = Union[Sequence[Time], numpy.ndarray]
Step = Union[str, datetime.timedelta, numpy.timedelta64, float]
Number = Union[float, int, str]
Names = Union[str, Iterable[str]]

__version__: str
BODIES: Tuple[str, ...]
FIELDS: Tuple[str, ...]

def sky(date: Optional[Time] = ..., hour: Optional[Number] = ..., lat: Optional[Number] = ...,
        lon: Optional[Number] = ..., theory: Optional[str] = ..., *, utc: bool = ..., tz: Optional[str] = ...,
        place: Optional[str] = ..., fold: Optional[int] = ...) -> dict[str, Any]: ...

def table(start: Union[Time, Instants], stop: Optional[Time] = ..., step: Optional[Step] = ..., *,
          hour: Optional[Number] = ..., lat: Optional[Number] = ..., lon: Optional[Number] = ...,
          bodies: Optional[Names] = ..., fields: Optional[Names] = ..., theory: Optional[str] = ...,
          jobs: Optional[int] = ..., shard: Optional[str] = ..., yes: bool = ..., utc: bool = ...,
          tz: Optional[str] = ..., place: Optional[str] = ..., fold: Optional[int] = ...) -> dict[str, numpy.ndarray]: ...

def dask_table(start: Time, stop: Time, step: Step, *, shards: int, client: Any = ..., hour: Optional[Number] = ...,
               lat: Optional[Number] = ..., lon: Optional[Number] = ..., bodies: Optional[Names] = ...,
               fields: Optional[Names] = ..., theory: Optional[str] = ...,
               jobs: Optional[int] = ...) -> dict[str, numpy.ndarray]: ...

def events(start: Time, stop: Time, *, lat: Optional[Number] = ..., lon: Optional[Number] = ...,
           kinds: Optional[Names] = ..., bodies: Optional[Names] = ..., within: Optional[Number] = ...,
           theory: Optional[str] = ..., utc: bool = ..., tz: Optional[str] = ..., place: Optional[str] = ...,
           fold: Optional[int] = ...) -> list[dict[str, Any]]: ...
