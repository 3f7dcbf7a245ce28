// The page's elements as the script reaches them.
import { ids } from './ids.js';

export const byId = (id) => document.getElementById(id);
export const typing = () => byId(ids.typing);
