// The page's elements as the script reaches them.
export const byId = (id) => document.getElementById(id);
export const typing = () => byId('typing');
